/*
 * Counts the holds on the level, so that overlapping ones pause it once and only the last to go
 * can resume it. The first Hold() notes whether the level was paused already and starts listening
 * for new rounds; the guard it returns runs Release(), which undoes this when the count reaches
 * zero. All callers share the one static Holds.
 */
#include "Game/Puzzle/Flow/LevelPause.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"

namespace Game::LevelPause {
namespace {

struct Holds {
    int count = 0;
    bool foundPaused = false;  ///< As the first hold came.
    Engine::Lifetime listener;
};

Holds& Current() {
    static Holds holds;
    return holds;
}

const GameController* RunningLevel() {
    return Controller::IsGameLoaded() ? Controller::Instance->gameController.Get() : nullptr;
}

bool IsPaused() {
    const GameController* level = RunningLevel();
    const LevelTimerHandler* timer = level ? level->LevelTimer() : nullptr;
    return level && (level->isFinished || (timer && timer->isPaused));
}

void Release() {
    Holds& holds = Current();
    if (--holds.count > 0) {
        return;
    }
    Messenger::RemoveListeners(&holds.listener);
    const GameController* level = RunningLevel();
    // A level that was paused before the first hold, or that has finished meanwhile, gets no
    // resume.
    if (!holds.foundPaused && !(level && level->isFinished)) {
        Messenger::Broadcast<EventKey::OnGamePaused>(false);
    }
}

}  // namespace

ScopeGuard Hold() {
    Holds& holds = Current();
    if (holds.count++ == 0) {
        holds.foundPaused = IsPaused();
        Messenger::AddListener<EventKey::OnGameStart>(
            &holds.listener,
            [] {
                // The note was about the previous round. The new one starts unpaused, so the last
                // release must resume it, and until then it is paused here.
                Current().foundPaused = false;
                Messenger::Broadcast<EventKey::OnGamePaused>(true);
            },
            Messenger::Permanent);
        if (!holds.foundPaused) {
            Messenger::Broadcast<EventKey::OnGamePaused>(true);
        }
    }
    return ScopeGuard(Release);
}

bool IsHeld() {
    return Current().count > 0;
}

}  // namespace Game::LevelPause
