#pragma once

#include "Engine/UI/TextField.h"
#include "Game/Frameworks/UIHandler/Panel.h"

/// Asks for the name that the leaderboard and the race show.
class PlayerNameEditPanel final : public UI::Panel {
public:
    static constexpr std::size_t LongestName = 14;

    void SetUp(std::function<void(const std::string&)> nameChanged);
    void Layout();
    void Apply();

private:
    Ref<Engine::TextField> input;
    std::function<void(const std::string&)> onNameChanged;
};
