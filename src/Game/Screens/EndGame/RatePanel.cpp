/*
 * Lights a row of stars up to the tapped one and reports the choice when the panel closes. Each
 * star hands its id to `OnSelected`, which keeps it in `index`, redraws the row and unlocks the
 * rate button; `Close` then passes `index` on.
 */
#include "Game/Screens/EndGame/RatePanel.h"

#include "Game/Look/Look.h"

RateStar& RateStar::Build(Object& parent, int id) {
    constexpr float Side = 140;
    const auto button = Look::BareButton(parent, fmt::format("Star{}", id), Vec2::All(Side));
    Look::Icon(button, "icons/star", Side).Add<ImageStateHandler>().colors = {Look::Colors::Ink.WithAlpha(0.25f),
                                                                              Look::Colors::White};
    auto& star = button.Add<RateStar>();
    star.id = id;
    button.OnClick(&star, &RateStar::Select);
    return star;
}

void RateStar::SetState(bool isSelected) {
    using enum UI::StateHandler::StatusState;
    Root().GetInChildren<ImageStateHandler>()->SetState(isSelected ? Unlock : Lock);
}

void RatePanel::Layout() {
    const auto card = Look::PopUp(*this, "Rate Us");
    Look::Showcase(card, "brand/icon");
    Look::Paragraph(card, "Are you enjoying Tormelk? Tap a star to tell us!");
    const auto row = Look::Row(card, 12);
    for (int id = 1; id <= MostStars; ++id) {
        starBtns.emplace_back(RateStar::Build(row, id))->onSelected = [this](int stars) { OnSelected(stars); };
    }
    rateBtn = Look::Button(card, "Rate", "Rate", Look::Tone::Green).OnClick(this, &RatePanel::Rate);
}

void RatePanel::SetUp() {
    OnSelected(0);
    Show();
}

void RatePanel::OnSelected(int stars) {
    index = stars;
    for (const Ref<RateStar>& star : starBtns) {
        // Ids start at 1, so 0 lights no star, and a tap on star 3 lights 1, 2 and 3.
        star->SetState(index >= star->id);
    }
    rateBtn->SetInteract(index > 0);
}

void RatePanel::Close() {
    // The callback is taken out before it runs, so closing again, even from inside it, cannot
    // report twice.
    Invoke(std::exchange(onRated, {}), index);
    Panel::Close();
}
