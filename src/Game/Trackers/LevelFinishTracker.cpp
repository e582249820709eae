/*
 * Messenger events about levels and rounds become analytics events, with the main mode reported in
 * more detail than the others. A win in any mode also brings the saved tiers of the challenge
 * modes up to date, as does each enabling of the component. Session levels and rounds count from
 * 0, and the level and round reports add 1. A second component reports which panel was opened.
 */
#include "Game/Trackers/LevelFinishTracker.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Puzzle/Flow/LevelSession.h"
#include "Game/Trackers/AttributionService.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace {

namespace Key = TrackingEventKey;
using Game::GlobalProperty;
using Game::LevelSession;

constexpr auto LevelEnd = "level_end";
constexpr auto Success = "success";
constexpr int LevelsPerReportedPack = 5;
constexpr int ActivationLevel = 100;

bool IsMain(const LevelSession& session) {
    return session.GameMode == GlobalProperty::MainMode;
}

std::string_view ModeName(const LevelSession& session) {
    return IsMain(session) ? Key::TRACKING_LEVEL : EnumName(session.GameMode);
}

/// "123" for level 12, round 3.
std::string RoundName(int level, int round) {
    return fmt::format("{}{}", level + 1, round + 1);
}

// Left unpushed so that the caller can add the outcome: "true" from the round listener, "false"
// with the reason from a lost main level.
EventBuilder RoundEnd(const LevelSession& session) {
    return EventBuilder::Create(LevelEnd)
        .Add(Key::Level, RoundName(session.CurrentLevel, session.SubLevel))
        .Add(Key::TRACKING_MODE, Key::TRACKING_LEVELROUND);
}

void ReportLevelStart(const LevelSession& session) {
    EventBuilder::Create(Key::LEVEL_START_ZV)
        .Add(Key::Level, std::to_string(session.Level + 1))
        .Add(Key::TRACKING_MODE, ModeName(session))
        .Push();
}

void ReportRoundStart(const LevelSession& session) {
    // A session of another mode than the current one is passed over.
    if (session.GameMode == GlobalProperty::CurrentMode()) {
        EventBuilder::Create(Key::LEVEL_START_ZV)
            .Add(Key::TRACKING_MODE, Key::TRACKING_LEVELROUND)
            .Add(Key::Level, RoundName(session.Level, session.SubLevel))
            .Push();
    }
}

void ReportMilestones(const LevelSession& session) {
    // Level 10 gives 10 / 5 - 1 = 1, the second pack. Level 0 passes the test too and gives -1,
    // which TrackPackFinish ignores.
    if (session.Level % LevelsPerReportedPack == 0) {
        Engine::Guarded(
            [&] { Service::Get<Service::AdjustService>().TrackPackFinish(session.Level / LevelsPerReportedPack - 1); });
    }
    // Counted from 0, so this holds at CurrentLevel 99.
    if (session.CurrentLevel + 1 == ActivationLevel) {
        EventBuilder::Create("Level_100_Activation").Push();
    }
}

void ReportLevelEnd(const LevelSession& session, bool isWon, ELoseReason reason) {
    EventBuilder::Create(LevelEnd)
        .Add(Key::Level, std::to_string(session.CurrentLevel + 1))
        .Add(Key::TRACKING_MODE, ModeName(session))
        .Add(Key::LOSE_REASON, EnumName(reason))
        .Add(Success, isWon ? "True" : "False")
        .Push();
    if (IsMain(session) && isWon) {
        ReportMilestones(session);
    } else if (IsMain(session)) {
        // A lost level gets its round end here because the OnRoundFinished listener reports only
        // successes.
        RoundEnd(session).Add(Key::LOSE_REASON, EnumName(reason)).Add(Success, "false").Push();
    }
}

/// Both counts follow from the levels won, so one that a kill cut short is made up for the next time.
Task<> UpdateTiersOf(Game::EGameMode mode, CancellationToken token) {
    try {
        const auto progress =
            co_await Engine::WithCancellation(Game::ChallengeModeProgressHandler::GetProgress(mode), token);
        // The unlock levels must ascend, as the position of the first one above the main level is
        // taken as the number of open tiers. With 10, 30 and 60 at main level 35, the first above
        // is 60 at position 2, so maxTier becomes 2. If none is above, it becomes the size of the
        // list.
        const auto firstLocked = std::ranges::find_if(
            progress.levelUnlocks, [](int level) { return level > GlobalProperty::CurrentMainLevel(); });
        // Fetched after the wait, so no reference into the save is held while the task is
        // suspended.
        DataManagement::PlayByModeData& saved = PlayerSave().playData.GetData(mode);
        // With no tier open, the saved maxTier stays as it was.
        if (firstLocked != progress.levelUnlocks.begin()) {
            saved.maxTier = static_cast<int>(firstLocked - progress.levelUnlocks.begin());
        }
        // Never lowered, even if the progress just read is behind the save.
        saved.currentTier = std::max(saved.currentTier, progress.tier);
    } catch (const std::exception& failure) {
        // Caught for each mode on its own, so one that fails keeps neither the others from being
        // updated nor UpdateTiers from saving.
        Log::Info("The packs of {} are not updated: {}", EnumName(mode), failure.what());
    }
}

}  // namespace

void LevelFinishTracker::OnEnable() {
    Messenger::AddListener<EventKey::OnLevelCreated>(this, ReportLevelStart);
    Messenger::AddListener<EventKey::OnLevelStart>(this, ReportRoundStart);
    Messenger::AddListener<EventKey::OnRoundFinished>(
        this, [](const LevelSession& session) { RoundEnd(session).Add(Success, "true").Push(); });
    Messenger::AddListener<EventKey::OnGameFinished>(this, &LevelFinishTracker::OnGameFinished);
    UpdateTiers().Forget();
}

void LevelFinishTracker::OnDisable() {
    Messenger::RemoveListeners(this);
}

void LevelFinishTracker::OnGameFinished(const LevelSession& session, bool isWon, ELoseReason reason) {
    // Only main mode wins count for the day, while a win in any mode updates the tiers.
    if (isWon && IsMain(session)) {
        ++PlayerSave().progressData.totalWinOfDay;
        PlayerSave().progressData.Save();
    }
    if (isWon) {
        UpdateTiers().Forget();
    }
    ReportLevelEnd(session, isWon, reason);
}

Task<> LevelFinishTracker::UpdateTiers() {
    std::vector<Task<>> updates;
    for (const Game::EGameMode mode : GlobalProperty::ChallengeModes) {
        updates.push_back(UpdateTiersOf(mode, WhileEnabled()));
    }
    co_await WhenAll(std::move(updates));
    PlayerSave().playData.Save();
}

void PanelTracker::OnEnable() {
    Messenger::AddListener<EventKey::PanelShow>(this, &PanelTracker::OnPanelShown);
}

void PanelTracker::OnDisable() {
    Messenger::RemoveListeners(this);
}

void PanelTracker::OnPanelShown(const std::string& type, const std::string& currentPanel,
                                const std::string& previousPanel) {
    EventBuilder::Create("OpenTracking")
        .Add("Type", type)
        .Add("Name", currentPanel)
        .Add("From", previousPanel)
        .Add("MainLevel", GlobalProperty::CurrentMainLevel())
        .Push();
}
