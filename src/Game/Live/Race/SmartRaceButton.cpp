/*
 * Shows the race's state on a button and opens the screen that fits it. The same component serves
 * the home panel, through Layout, and the win card, through AddToWinCard; both build its tags with
 * AddTags, which has to happen before SetUp uses them. SetUp runs shortly after enabling and again
 * on race events, maps the saved race to a state and switches the tag. The countdown tags update
 * themselves.
 */
#include "Game/Live/Race/SmartRaceButton.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/RaceData.h"
#include "Game/Frameworks/GameConfig/ABTestObjectActiveHandler.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/Race/RaceHandler.h"
#include "Game/Live/Race/RaceViews.h"
#include "Game/Live/Race/ScreenKeys.h"
#include "Game/Live/Race/SmartRaceProgressPanel.h"
#include "Game/Live/Race/SmartRaceStartPanel.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

using DataManagement::ERaceState;
using Look::Tone;
using State = UI::StateHandler::StatusState;

namespace {
/// After the button is enabled, as the screen around it settles.
constexpr float SetUpAfterSeconds = 1;

// A finished race whose result is still pending shows as Custom, the claim tag, but only when no
// newer phase applies: Waiting, Ready and InProgress are tested first.
State StateOf(const DataManagement::RaceData& race) {
    switch (race.GetState()) {
        case ERaceState::Waiting: return State::Special;
        case ERaceState::Ready: return State::Unlock;
        case ERaceState::InProgress: return State::Current;
        default: return race.IsLastRaceDone ? State::Custom : State::Lock;
    }
}

}  // namespace

Task<int> UI::Group::StateCheckSmartRace::CheckState() {
    const DataManagement::RaceData& race = PlayerSave().raceData;
    const bool isAvailable = race.IsLastRaceDone || race.GetState() != DataManagement::ERaceState::Lock;
    const bool isUnlocked = Game::GlobalProperty::CurrentMainLevel() >= RaceHandler::levelUnlock.GetInt();
    // 0 selects the first group, which in AddToWinCard is the strip; 1 matches none there. All
    // three conditions must hold: the feature is on, there is a race or a result to show, and the
    // player has reached the unlock level.
    co_return RaceHandler::smartRaceEnable.GetBool() && isAvailable&& isUnlocked ? 0 : 1;
}

void SmartRaceButton::AddToWinCard(Object& card) {
    using UI::Group::ObjectActiveHandler;
    // Starts hidden and is left to the ObjectActiveHandler added below, which decides by
    // CheckState.
    const auto strip = Look::Button(card, "Race", "Smart Race", Tone::Violet, {Look::Size::Content, 130}).Hidden();
    Look::Icon(strip, "race/flag", 110).At(Anchor::Left, {100, 8});
    auto& button = strip.Add<SmartRaceButton>();
    // On the win card a locked race removes the whole strip, whereas the home button stays and
    // merely shows no tag.
    button.deactiveWhenRaceLock = true;
    button.AddTags(strip, Anchor::Right, {-104, 8});
    strip.OnClick(&button, &SmartRaceButton::Select);
    card.Add<ObjectActiveHandler>(ObjectActiveHandler::GroupType::SmartRace,
                                  std::vector{UI::Group::GroupButton{{strip}}});
}

void SmartRaceButton::Layout(const Look::ButtonWidget& widget) {
    AddTags(widget, Anchor::Bottom, {0, 36});
    widget.Add<ABTestObjectActiveHandler>(RaceHandler::smartRaceEnable.key, true);
}

void SmartRaceButton::AddTags(Object& button, Vec2 anchor, Vec2 offset) {
    constexpr float Width = 150;
    const auto holder = Look::Box(button).At(anchor, offset);
    // Tags start hidden, so none shows before the first SetUp has chosen one.
    const auto tag = [&](std::string_view text, Tone tone) { return Look::Tag(holder, text, tone, Width).Hidden(); };
    const auto running = tag("", Tone::Orange);
    // The countdown view sits on the label's own object, because it looks for the label there.
    running.label.Root().Add<SmartRaceTimeView>();
    const auto waiting = tag("", Tone::Blue);
    waiting.label.Root().Add<SmartRaceWaitingTimeView>();
    tags = holder.Add<ObjectStateHandler>();
    // The order follows the states: nothing for Lock, then Join for Unlock, the time to the end
    // for Current, the time to the start for Special and Claim for Custom. Moving an entry would
    // show the wrong tag.
    tags->objs = {nullptr, tag("Join", Tone::Green), running, waiting, tag("Claim", Tone::Red)};
}

void SmartRaceButton::OnEnable() {
    GameFunctionButton::OnEnable();
    // Each of these events can change what StateOf returns. SetUp compares before it acts, so an
    // event that changes nothing costs little.
    Messenger::AddListener<EventKey::OnRaceReady>(this, &SmartRaceButton::SetUp);
    Messenger::AddListener<EventKey::OnRaceJoined>(this, &SmartRaceButton::SetUp);
    Messenger::AddListener<EventKey::OnRaceEnded>(this, &SmartRaceButton::SetUp);
    Messenger::AddListener<EventKey::OnClaimRaceReward>(this, &SmartRaceButton::SetUp);
    SetUpSoon().Forget();
}

Task<> SmartRaceButton::SetUpSoon() {
    // The wait is bound to the button staying enabled, so SetUp is not meant to run for a screen
    // that was closed in the meantime.
    co_await Delay(SetUpAfterSeconds, WhileEnabled());
    SetUp();
}

void SmartRaceButton::OnDisable() {
    Messenger::RemoveListeners(this);
}

void SmartRaceButton::SetUp() {
    const DataManagement::RaceData& race = PlayerSave().raceData;
    // Both values are compared because the state alone is not enough: with the same state, a
    // change of IsLastRaceDone turns Custom into Lock.
    if (race.GetState() == lastState && race.IsLastRaceDone == lastRaceDone) {
        return;
    }
    lastState = race.GetState();
    lastRaceDone = race.IsLastRaceDone;
    const State state = StateOf(race);
    tags->SetState(state);
    if (state == State::Lock && deactiveWhenRaceLock) {
        Root().SetActive(false);
    }
}

void SmartRaceButton::OnSelected() {
    const DataManagement::RaceData& race = PlayerSave().raceData;
    const ERaceState state = race.GetState();
    // A locked race with a result to claim must get past this check, or the player could not reach
    // the reward.
    if (state == ERaceState::Lock && !race.IsLastRaceDone) {
        QuickNoticePopUp::Open("Race is not available.");
    } else if (race.HasStake()) {
        SmartRaceProgressPanel::Open();
    } else {
        EventBuilder::Create(TrackingEventKey::SmartRaceOpenClickEndGame).Push();
        UI::PanelManager::Open<SmartRaceStartPanel>(UI::Key::SmartRaceStartPanel).Forget();
    }
}
