/*
 * Keeps a marker of the running level in the preferences and turns one left by an earlier run into
 * a lost game. OnLevelStart writes the marker and OnGameFinished resets its state. The first
 * enabling of a run reads it and, after a delay, broadcasts the interrupted session. The static
 * flags are shared by all instances, so enabling the component again does not repeat the report.
 */
#include "Game/Economy/SessionTracker.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Platform/Host.h"

namespace {

using Platform::Prefs;

constexpr auto LastPlayStateKey = "LastPlayState";
constexpr auto LastPlayLevelKey = "LastPlayLevel";
constexpr auto LastPlayModeKey = "LastPlayMode";
constexpr auto LastPlayRoundKey = "LastPlayRound";
constexpr float RecoveryDelaySeconds = 1;

Game::LevelSession MarkedSession() {
    Game::LevelSession session;
    session.GameMode = static_cast<Game::EGameMode>(Prefs().GetInt(LastPlayModeKey));
    session.Level = session.CurrentLevel = Prefs().GetInt(LastPlayLevelKey);
    session.SubLevel = Prefs().GetInt(LastPlayRoundKey);
    return session;
}

void ClearLastState() {
    for (const char* key : {LastPlayStateKey, LastPlayLevelKey, LastPlayModeKey, LastPlayRoundKey}) {
        Prefs().DeleteKey(key);
    }
}

}  // namespace

void SessionTracker::OnEnable() {
    Messenger::AddListener<EventKey::OnGameFinished>(this, &SessionTracker::OnGameFinished);
    Messenger::AddListener<EventKey::OnLevelStart>(this, &SessionTracker::OnLevelStart);
    // The exchange comes first, so the flag is set even if no marker is found. The session is read
    // before the delay, as a level that starts meanwhile overwrites the keys.
    if (!std::exchange(IsInit, true) && Prefs().GetInt(LastPlayStateKey) == 1) {
        Recover(MarkedSession()).Forget();
    }
}

void SessionTracker::OnDisable() {
    Messenger::RemoveListeners(this);
}

Task<> SessionTracker::Recover(Game::LevelSession interrupted) {
    co_await Delay(RecoveryDelaySeconds);
    // Once a level has started, the keys describe that level and have to stay.
    if (!hasStartedLevel) {
        ClearLastState();
    }
    // This also reaches the tracker's own listener if it is enabled, which ignores LeaveGame and
    // so leaves a newer marker alone.
    Messenger::Broadcast<EventKey::OnGameFinished>(interrupted, false, ELoseReason::LeaveGame);
}

void SessionTracker::OnLevelStart(const Game::LevelSession& session) {
    hasStartedLevel = true;
    Prefs().SetInt(LastPlayStateKey, 1);
    Prefs().SetInt(LastPlayLevelKey, session.CurrentLevel);
    Prefs().SetInt(LastPlayModeKey, static_cast<int>(session.GameMode));
    Prefs().SetInt(LastPlayRoundKey, session.SubLevel);
}

void SessionTracker::OnGameFinished(const Game::LevelSession& /*session*/, bool /*won*/, ELoseReason reason) {
    // The report of last run's level says nothing about the one that is running now.
    if (reason != ELoseReason::LeaveGame) {
        Prefs().SetInt(LastPlayStateKey, 0);
    }
}
