/*
 * Small components pass Messenger events on to analytics through two helpers. PushWithTimes adds
 * level, round and the time of each round from the running session; PushAction adds just an action
 * and the main level. A home button's click takes a detour through Messenger:
 * HomeButtonClickTracker broadcasts its object's name, and HomeClickTracker reports it.
 */
#include "Game/Trackers/PlayTrackers.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/UIButton.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Puzzle/Boosters/EBooster.h"
#include "Game/Puzzle/Boosters/EGameAction.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace Tracking {
namespace {
using DataManagement::EResource;
using Game::Controller;

std::string LevelText(int level) {
    constexpr int Figures = 3;
    return ScriptExtension::ConvertToLevelFormat(level, Figures);
}

/// Outside a level, that of the next main level.
Game::LevelSession RunningSession() {
    // IsGameLoaded is asked first, so the controller is reached into only when a game is loaded.
    // The caller gets a copy of the session.
    return Controller::IsGameLoaded() && Controller::Instance->gameController->Session
               ? *Controller::Instance->gameController->Session
               : Controller::GetCurrentSession(Game::GlobalProperty::MainMode);
}

EventBuilder WithRound(const EventBuilder& event) {
    return event.Add("Round", RunningSession().SubLevel + 1);
}

EventBuilder WithLevel(const EventBuilder& event) {
    return event.Add("Level", LevelText(RunningSession().Level + 1));
}

void PushWithTimes(const EventBuilder& event) {
    // The results can be ignored because copies of a builder share one parameter list, so the
    // additions reach `event` itself.
    WithRound(WithLevel(event));
    const Game::LevelSession session = RunningSession();
    // Times of 40 and 65 seconds are sent as Round1 = 40 and Round2 = 65, next to "Round", which
    // holds the current round counted from 1.
    for (int round = 1; const int seconds : session.ElapsedTimes) {
        event.Add(fmt::format("Round{}", round++), seconds);
    }
    event.Push();
}

// Reports the main level even while a session of another mode runs, unlike WithLevel.
void PushAction(std::string eventName, const std::string& action) {
    EventBuilder::Create(std::move(eventName))
        .Add("Action", action)
        .Add("Level", LevelText(Game::GlobalProperty::CurrentMainLevel()))
        .Push();
}

void OnBoosterUsed(EBooster booster, EResource spend) {
    auto& save = PlayerSave();
    // The coin and gem balances are those at the moment this event is handled, sent as text.
    PushWithTimes(EventBuilder::Create("PlayBooster")
                      .Add("Booster", EnumName(booster))
                      .Add("Spend", EnumName(spend))
                      .Add("Coin", std::to_string(save.resourceData.Get(EResource::Coin)))
                      .Add("Gem", std::to_string(save.resourceData.Get(EResource::Gem))));
    // A skip is sent as a second event, with level and round but without the round times.
    if (booster == EBooster::Skip) {
        WithRound(WithLevel(EventBuilder::Create(TrackingEventKey::USE_BOOSTER, EnumName(booster)))).Push();
    }
    const std::string counter = fmt::format("BoosterActive_{}", EnumName(booster));
    save.propertyData.SetInt(counter, save.propertyData.GetInt(counter) + 1);
}

}  // namespace

void ButtonClickTracker::OnCreate() {
    Messenger::AddListener<EventKey::SendGameAction>(this, [](Game::EGameAction action, Component*) {
        PushWithTimes(EventBuilder::Create("PlayClick").Add("Action", EnumName(action)));
    });
}

void PlayTimeTracker::OnCreate() {
    Messenger::AddListener<EventKey::SendPlayTimeTracker>(this, [](const std::string& action) {
        PushWithTimes(EventBuilder::Create("PlayTime").Add("ActionClick", action));
    });
}

void PlayBoosterTracker::OnCreate() {
    Messenger::AddListener<EventKey::SendPlayBoosterTracker>(this, &OnBoosterUsed);
}

void ReplayCoinOfferTracker::OnCreate() {
    Messenger::AddListener<EventKey::SendReplayOfferCoinTracker>(
        this, [](const std::string& action) { PushAction("Replay", action); });
}

void HomeClickTracker::OnCreate() {
    Messenger::AddListener<EventKey::SendHomeClickTracker>(
        this, [](const std::string& action) { PushAction("HomeClick", action); });
}

}  // namespace Tracking

void HomeButtonClickTracker::OnStart() {
    // The name is copied when the listener is added, so a later renaming of the object does not
    // alter what is reported.
    Root().Require<UIHandler::UIButton>().AddListenner(
        this, [name = Root().name] { Messenger::Broadcast<EventKey::SendHomeClickTracker>(name); });
}
