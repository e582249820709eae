/*
 * Carries out the boosters that change the course of a level, through a broadcast or a call on the
 * game controller. Restarting or finishing hands the controller's task back to the caller, while
 * the bonus time and the level replay return an empty one. Where play time is tracked, its message
 * goes out before the round is restarted or finished.
 */
#include "Game/Puzzle/Boosters/LevelBoosters.h"

#include "Game/Ads/AdService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace Game {
namespace {
constexpr int BonusSeconds = 60;
constexpr int LastLevelWithReplayEvent = 10;
}  // namespace

Task<> BonusTimeBooster::Trigger() {
    Messenger::Broadcast<EventKey::OnGetMoreTime>(BonusSeconds);
    return {};
}

Task<> ReplayBooster::Trigger() {
    Messenger::Broadcast<EventKey::SendPlayTimeTracker>("ReplayRound");
    const LevelSession& session = *gameController->Session;
    // `Level` 9 gives 10 and is still recorded; `Level` 10 gives 11 and is not.
    if (session.Level + 1 <= LastLevelWithReplayEvent) {
        EventBuilder::Create(TrackingEventKey::REPLAY_ROUND,
                             ScriptExtension::ConvertToLevelFormat(session.Level + 1, 3))
            .Add(TrackingEventKey::ROUND, session.SubLevel)
            .Push();
    }
    return gameController->Restart(session.SubLevel);
}

Task<> SkipBooster::Trigger() {
    Messenger::Broadcast<EventKey::SendPlayTimeTracker>("SkipRound");
    const LevelSession& session = *gameController->Session;
    return Rounds::IsLast(session) ? gameController->Finish() : gameController->Restart(session.SubLevel + 1);
}

Task<> ReplayLevelBooster::Trigger() {
    // The callback keeps its own reference to the controller and checks it, since the level may be
    // gone when the ad ends. The returned task does not wait for the replay.
    Service::Get<Service::AdService>().ShowInterstitial([level = gameController] {
        if (level) {
            level->ReplayLevel().Forget();
        }
    });
    return {};
}

Task<> SkipLevelBooster::Trigger() {
    Messenger::Broadcast<EventKey::SendPlayTimeTracker>("SkipLevel");
    return gameController->Finish();
}

}  // namespace Game
