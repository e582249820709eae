#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Prelude.h"
#include "Game/Puzzle/Flow/EGameMode.h"

class QuickNoticePopUp;

/// The developer's settings and buttons. What cannot be done fails with a message for the developer.
class DebugConsoleOptions final {
public:
    /// A setting, which has `get` and `set`, or else a button.
    struct Option {
        std::string category;
        std::string name;
        Action press;
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
        std::vector<std::string> choices;  ///< Of a setting that is an enumeration.
    };

    /// In the order in which they are shown.
    static const std::vector<Option>& All();
    /// Sets the setting of that name to `value`, or presses the button.
    static void Use(std::string_view name, const std::string& value = {});

private:
    static void GrantReward();
    static void SpendLife();
    static void AddHour();
    static Task<> ShowTime();
    static void SetLevelPack();
    static void PlayTestLevel();
    static void SetLevel();

    static inline DataManagement::EResource Resource = DataManagement::EResource::Coin;
    static inline int Value = 0;
    static inline int Hour = 1;
    static inline std::string LevelPack;
    static inline int TestLevel = 0;  ///< Counted from 1, like `Level`.
    static inline Game::EGameMode TestGameMode = Game::EGameMode::Normal;
    static inline int Level = 0;
    static inline Game::EGameMode GameMode = Game::EGameMode::Normal;
    static inline Ref<QuickNoticePopUp> notice;
};
