/*
 * Declares the panels that announce and explain passes, as three bases with a thin class for each
 * pass. The bases own the layout and the labels; the derived classes add a quarter, a join action
 * or nothing but a type of their own. SetUp is what shows a panel, after Layout has built it.
 */
#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Live/Passes/Quarter.h"

class Pass;

/// Says how many tokens a season brought in.
class PassEndPanel : public UI::Panel {
public:
    void SetUp(int progress);
    void Layout(const Pass* pass, std::string_view title, std::string_view message);

protected:
    Ref<Engine::Label> titleText;

private:
    Ref<Engine::Label> progressText;
};

class SeasonPassEndPanel final : public PassEndPanel {
public:
    // Hides the one-argument SetUp of the base, so callers of this type have to pass the quarter
    // too.
    void SetUp(int progress, Quarter quarter);
};

class SeasonMissionEndPanel final : public PassEndPanel {};

class EventPassEndPanel final : public PassEndPanel {};

/// Invites the player to a new season.
class PassStartPanel : public UI::Panel {
public:
    void Layout();
    // Runs on the click of the Join button; each start panel opens its own pass here.
    virtual void JoinNow() = 0;

protected:
    Ref<Engine::Label> titleText;
    Ref<Engine::Image> picture;
};

class SeasonPassStartPanel final : public PassStartPanel {
public:
    void SetUp(Quarter quarter);
    void JoinNow() override;
};

class SeasonMissionStartPanel final : public PassStartPanel {
public:
    void SetUp() { Show(); }
    void Layout();
    void JoinNow() override;
};

/// Explains a pass in four steps.
class PassTutorialPanel : public UI::Panel {
public:
    void SetUp() { Show(); }
    void Layout(const Pass* pass, std::string_view title, std::string_view howToEarn);
};

class SeasonMissionTutPanel final : public PassTutorialPanel {};

class EventPassTutorialPanel final : public PassTutorialPanel {};
