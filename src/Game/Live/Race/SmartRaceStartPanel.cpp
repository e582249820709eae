/*
 * Invites the player to the race and, once they join, plays a short banner that hands over to the
 * race page. SetView picks the locked button or the Join button from the saved race's state, and
 * runs again when OnRaceReady arrives. Join enters the race in the save, closes the invitation and
 * starts the banner, whose closing opens SmartRaceProgressPanel. Layout has to run before SetUp,
 * which needs the buttons it makes.
 */
#include "Game/Live/Race/SmartRaceStartPanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/PoolHandler.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/Race/RaceHandler.h"
#include "Game/Live/Race/RaceRules.h"
#include "Game/Live/Race/RaceTrack.h"
#include "Game/Live/Race/RaceViews.h"
#include "Game/Live/Race/ScreenKeys.h"
#include "Game/Live/Race/SmartRaceProgressPanel.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

using Look::Tone;
using State = UI::StateHandler::StatusState;

namespace {
constexpr float BannerSeconds = 1.5f;
}

void SmartRaceStartPanel::Layout() {
    const auto card = Look::PopUp(*this, "Smart Race");
    const auto stage = Look::Plate(card, {Look::Size::Content, 300}, Tone::Blue);
    Look::Rays(stage, 330, Look::Colors::White.WithAlpha(0.4f)).At({0, 10});
    Look::Icon(stage, Look::Toned("race/car", Tone::Red), 200).At({-240, 6}).Rotated(-60);
    Look::Icon(stage, Look::Toned("race/car", Tone::Orange), 200).At({240, 6}).Rotated(60);
    Look::Sway(Look::Icon(stage, "race/flag", 240).At({0, 12}));
    // The limit is in seconds, and the cast drops what is left of a minute: 1800 gives 30, and so
    // does 1850.
    const int minutes = static_cast<int>(TimeSpan::FromSeconds(RaceHandler::raceTimeLimit.GetInt()).TotalMinutes());
    Look::Paragraph(card, fmt::format("Win {} levels before your rivals do. You have {} minutes!",
                                      Game::GlobalProperty::SmartRaceTotalLevel, minutes));
    Look::Box(card).Add<RaceRankRewardView>().Layout();
    Look::Box(card).Add<SmartRaceNameView>().Layout();

    const auto holder = Look::Box(card, Look::Size::Button);
    const auto locked = Look::PriceButton(holder, "JoinLocked", "icons/clock", "00:00", Tone::Grey)
                            .OnClick(this, &SmartRaceStartPanel::SelectLock);
    locked.label->Root().Add<SmartRaceWaitingTimeView>();
    const auto join =
        Look::Button(holder, "Join", "Join", Tone::Green).OnClick(this, &SmartRaceStartPanel::Join).Pulsing();
    buttons = holder.Add<ObjectStateHandler>();
    // In the order Lock, Unlock, which are the two states that SetView sets.
    buttons->objs = {locked, join};
}

void SmartRaceStartPanel::SetUp() {
    Messenger::AddListener<EventKey::OnRaceReady>(this, &SmartRaceStartPanel::SetView);
    SetView();
    Show();
}

void SmartRaceStartPanel::SetView() {
    // Only Waiting locks the button; every other state offers Join.
    buttons->SetState(PlayerSave().raceData.GetState() == DataManagement::ERaceState::Waiting ? State::Lock
                                                                                              : State::Unlock);
}

void SmartRaceStartPanel::Join() {
    // Passes on the same limit, in seconds, that the invitation shows in minutes.
    PlayerSave().raceData.JoinRace(RaceHandler::raceTimeLimit.GetInt());
    Close();
    EventBuilder::Create(TrackingEventKey::SmartRacePlayerJoin).Push();
    SmartRaceStartBanner::Play().Forget();
}

void SmartRaceStartPanel::SelectLock() {
    QuickNoticePopUp::Open("Race will be started soon!");
}

Task<> SmartRaceStartBanner::Play() {
    const auto banner = co_await UI::PanelManager::CreateAsync<SmartRaceStartBanner>(UI::Key::SmartRaceStartBanner);
    banner->Show();
    // Added before the wait, so that a banner closed early leads to the race page too.
    banner->onClosed.Add(SmartRaceProgressPanel::Open);
    co_await Delay(BannerSeconds, banner->WhileAlive());
    banner->Close();
}

void SmartRaceStartBanner::Layout() {
    const auto card = Look::PopUp(*this, "Ready, Set, Go!", {.closable = false});
    openSFX = "race_start";
    constexpr float Lane = SmartRaceRacerSlotHorizontal::LaneHeight;
    const auto road = Look::Surface(card, {Look::Size::Content, Lane * RaceRules::RacerCount}, Look::Colors::Shade);
    // Lines run only between lanes, so there is one fewer than there are racers: the first lies
    // one lane below the top edge, and none falls on the bottom edge.
    for (int lane = 1; lane < RaceRules::RacerCount; ++lane) {
        Look::Surface(road, {Look::Size::Content - 120, 6}, Look::Colors::White.WithAlpha(0.3f), 3)
            .At(Anchor::Top, {-40, -Lane * static_cast<float>(lane)});
    }
    Look::Picture(road, "race/checks", {60, Lane * RaceRules::RacerCount - 50}).At(Anchor::Right, {-60, 0})->fit =
        Engine::Image::Fit::Tile;
    const auto track = Look::Box(road).Stretch({.left = 100, .right = 100});
    track.Add<Game::Pooling::PoolHandler>().AddTemplate<SmartRaceRacerSlotHorizontal>();
    track.Add<SmartRaceProgressView>();
}
