#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"

/// Follows a mode's last level. Closing it without a choice reports nothing.
class ModeEndPanel final : public UI::Panel {
public:
    static constexpr auto RandomAction = "Random";
    static constexpr auto ChallengeAction = "Challenge";
    static constexpr auto HomeAction = "Home";

    std::function<void(const std::string&)> onAction;

    void SetUp();
    void Layout();
    void SetAction(const std::string& action);
};
