/*
 * Builds the small views that the race screens are put together from: podium places, the prize
 * list, the player's name and two countdowns. Prizes and place names come from RaceRules, the name
 * and the remaining seconds from the player's save. The countdowns show the saved value when they
 * are enabled and then follow the broadcasts of RaceHandler, until disabling removes their
 * listeners.
 */
#include "Game/Live/Race/RaceViews.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Live/LeaderBoard/PlayerNameEditPanel.h"
#include "Game/Live/LeaderBoard/ScreenKeys.h"
#include "Game/Live/Race/RaceRules.h"

using Look::Text;
using Look::Tone;

namespace {

// Indexed by rank - 1, so it needs an entry for each of the RaceRules::RacerCount places.
constexpr std::array PlaceTones{Tone::Orange, Tone::Blue, Tone::Red, Tone::Violet, Tone::Violet};

std::string PlaceName(int rank) {
    return fmt::format("{}{}", rank, RaceRules::OrdinalEnding(rank));
}

/// Shows `seconds` on the view's label now, and whatever the bus says from now on.
template <EventKey Key>
void CountDown(Component& view, int seconds) {
    const auto show = [&view](int left) { view.Root().Require<Engine::Label>().SetText(Game::Utility::GetTime(left)); };
    // Fills the label right away, because the next broadcast may be a whole tick of the handler
    // off.
    show(seconds);
    // The listener holds a reference to the view and is registered under its address. Each view
    // that calls this must therefore remove its listeners in OnDisable, or a broadcast could reach
    // a destroyed view.
    Messenger::AddListener<Key>(&view, show);
}

}  // namespace

void SmartRaceRankView::Layout(int rank) {
    // Ranks start at 1; with `at`, one outside the list throws instead of reading past its end.
    const Tone tone = PlaceTones.at(rank - 1);
    const auto plate = Look::Plate(Root().Sized(Size), Size, tone);
    Look::OutlineFor(*Look::Label(plate, PlaceName(rank), Text::Heading, {160, 76}).At(Anchor::Top, {0, -52}), tone);
    const auto well = Look::Well(plate, {156, 170}).At({0, -28});
    vacant = Look::Icon(well, "items/gift", 116);
    rewardPoolHandler =
        RewardPoolHandler::Build(well, {.width = 190, .slotWidth = 120, .inWell = false, .wraps = false});
    // On the corner, clear of the place above the well.
    finishBanner = Look::Icon(plate, "race/flag", 84).At(Anchor::TopRight, {-8, 22}).Hidden();
}

void SmartRaceRankView::SetReward(const std::vector<Reward>& rewards) {
    // The gift only stands in for prizes that are not set yet, and it occupies the same well.
    vacant->SetActive(false);
    rewardPoolHandler->SetUp(rewards);
}

void RaceRankRewardView::Layout() {
    constexpr Vec2 SlotSize{144, 236};
    Look::FillAsRow(Root().Sized({Look::Size::Content, SlotSize.y}), 10);
    // Slots are added in order of rank, and OnEnable relies on that order to match prizes to
    // places.
    for (int rank = 1; rank <= RaceRules::RacerCount; ++rank) {
        const auto well = Look::Well(Root(), SlotSize);
        Look::Tag(well, PlaceName(rank), PlaceTones.at(rank - 1), 128).At(Anchor::Top, {0, -38});
        slots.push_back(
            RewardPoolHandler::Build(well, {.width = 176, .slotWidth = 116, .inWell = false, .wraps = false})
                .At({0, -32}));
    }
}

void RaceRankRewardView::OnEnable() {
    int rank = 0;
    for (const Ref<RewardPoolHandler>& slot : slots) {
        // Counted up before use, so the first slot asks for rank 1. Prizes are read again on every
        // enabling, which picks up a changed setting.
        slot->SetUp(RaceRules::RewardsFor(++rank));
    }
}

void SmartRaceNameView::Layout() {
    constexpr Vec2 Size{Look::Size::Content, 130};
    const auto well = Look::Well(Root().Sized(Size), Size);
    input = Look::LeftLabel(well, "", Text::CardBody, {480, 90}).At(Anchor::Left, {276, 0});
    Look::Button(well, "ChangeName", "Name", Tone::Blue, {210, Look::Size::Target})
        .At(Anchor::Right, {-117, 0})
        .OnClick(this, &SmartRaceNameView::ChangeName);
}

void SmartRaceNameView::OnEnable() {
    const std::string& name = PlayerSave().userData.UserName();
    input->SetText(name.empty() ? "You" : name);
    // As long as the name is empty, each enabling opens the edit panel, with "You" on the label
    // meanwhile.
    if (name.empty()) {
        ChangeName();
    }
}

void SmartRaceNameView::ChangeName() {
    // The callback is handed to another panel and may run later, so it carries its own reference
    // to the label instead of `this` and checks it before writing.
    const auto show = [label = input](const std::string& name) {
        if (label) {
            label->SetText(name);
        }
    };
    UI::PanelManager::Open<PlayerNameEditPanel>(UI::Key::PlayerNameEditPanel, show).Forget();
}

void SmartRaceTimeView::OnEnable() {
    CountDown<EventKey::OnRaceCountDownToEnd>(*this, PlayerSave().raceData.SecondsToEnd());
}

void SmartRaceTimeView::OnDisable() {
    Messenger::RemoveListeners(this);
}

void SmartRaceWaitingTimeView::OnEnable() {
    CountDown<EventKey::OnRaceCountDownToStart>(*this, PlayerSave().raceData.SecondsToStart());
}

void SmartRaceWaitingTimeView::OnDisable() {
    Messenger::RemoveListeners(this);
}
