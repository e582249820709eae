#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Puzzle/Flow/EGameMode.h"

class RewardPoolHandler;

/// One mode in the list: its pack, its chest, and the way in.
class ChallengeModeButton final : public Component {
public:
    explicit ChallengeModeButton(Game::EGameMode mode) : gameMode(mode) {}

    void Layout();
    /// Fills it in, and then shows it.
    Task<> SetUp();

private:
    void Select() const;
    void SelectLock() const;

    Game::EGameMode gameMode;
    Ref<Engine::Image> icon;
    Ref<Engine::Label> titleText;
    Ref<Engine::Label> tierText;
    Ref<Engine::Label> lockText;
    Ref<Engine::Label> tierLockText;
    Ref<Engine::Label> levelText;
    Ref<Engine::Label> levelProgressText;
    Ref<Engine::Image> levelProgress;
    Ref<RewardPoolHandler> rewardPool;
    Ref<Object> progressObj;
    Ref<Object> playBtn;
    Ref<Object> lockBtn;
    Ref<Object> comingSoonBtn;
};

/// The modes that are played in packs, in the order in which they open.
class ChallengeModePanel final : public UI::Panel {
public:
    static Task<> Open(std::string from);
    /// Leaves the level for the home scene, and opens this there.
    static void OpenAtHome(std::string from);

    void SetUp();
    void Layout();

private:
    void AddAdventure();

    Ref<Object> list;
};
