/*
 * Lets a button close the panel around it, and scales an object up from nothing when it is
 * enabled.
 */
#include "Game/Screens/Common/PopUpHelpers.h"

#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Frameworks/UIHandler/UIButton.h"

void PanelCloseButton::OnEnable() {
    Event<>& onClick = Root().Require<UIHandler::UIButton>().onClick;
    // Without this, each enabling would add another handler. It also drops listeners that others
    // have added.
    onClick.Clear();
    onClick.Add(this, [this] { Root().GetInParents<UI::Panel>()->Close(); });
}

Task<> UIPopUpAnimation::Play() {
    const CancellationToken token = WhileEnabled();
    // Hidden before the delay, so that it is not seen at full size while it waits.
    Root().localScale = {};
    co_await Delay(delay, token);
    // Progress runs from 0 to 1 and is stretched to the curve's time: halfway through 0.25 seconds
    // reads the curve at 0.125.
    const auto apply = [this](float progress) { Root().localScale = Vec2::All(curve(progress * curve.Duration())); };
    co_await Engine::Tween(curve.Duration(), apply, token, Clock::Scaled);
}
