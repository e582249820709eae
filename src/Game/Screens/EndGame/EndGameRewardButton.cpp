/*
 * Ties the caption and the amount on offer together: `SetRewardMultiplier` changes both, and a tap
 * raises `onSelect` with the value held at that moment.
 */
#include "Game/Screens/EndGame/EndGameRewardButton.h"

#include "Game/Ads/AdIcon.h"
#include "Game/Look/Look.h"

Look::Widget<EndGameRewardButton> EndGameRewardButton::Build(Object& parent) {
    const auto widget = Look::PriceButton(parent, "Multiply", "icons/ad", "", Look::Tone::Orange,
                                          {Look::Size::Content, Look::Size::Button.y});
    widget.icon->Root().Add<AdIcon>();
    auto& button = widget.Add<EndGameRewardButton>();
    widget.OnClick(&button, &EndGameRewardButton::Select);
    button.caption = widget.label;
    // Needs `caption` to be set already. It replaces the text that the button was built with, so
    // the default of 2 reads "Claim x2".
    button.SetRewardMultiplier(button.Multiplier);
    return Look::Widget(button);
}

void EndGameRewardButton::SetRewardMultiplier(int multiplier) {
    Multiplier = multiplier;
    caption->SetText(fmt::format("Claim x{}", multiplier));
}

void EndGameRewardButton::SetInteract(bool v) {
    Root().Require<UIHandler::UIButton>().SetInteract(v);
}
