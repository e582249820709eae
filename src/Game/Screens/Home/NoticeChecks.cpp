/*
 * Turns a set of notice flags into the list of checks that an icon has to ask. Each check is a
 * small stateless handler that reads the saved player data, a pass or the challenge progress
 * afresh whenever it is asked. A new kind needs a flag, a handler and an `add` line here.
 */
#include "Game/Screens/Home/NoticeChecks.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/RaceData.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Live/Passes/Pass.h"
#include "Game/Live/Passes/PassHandlers.h"

namespace {

class NoticeCheckDailyReward final : public INoticeHandler {
    Task<bool> CheckState() override { co_return PlayerSave().dailyGiftData.IsReady(); }
};

class NoticeCheckClaimSeasonPassReward final : public INoticeHandler {
    Task<bool> CheckState() override { co_return Pass::Season.HasRewardToClaim(); }
};

class NoticeCheckClaimSeasonMissionReward final : public INoticeHandler {
    Task<bool> CheckState() override { co_return Pass::Mission.HasRewardToClaim(); }
};

class NoticeCheckClaimEventPassReward final : public INoticeHandler {
    // An event pass that has not been introduced yet counts as something waiting, even with no
    // reward to claim.
    Task<bool> CheckState() override { co_return !EventPassHandler::IsIntroduced() || Pass::Event.HasRewardToClaim(); }
};

class NoticeCheckSmartRaceReady final : public INoticeHandler {
    Task<bool> CheckState() override {
        co_return PlayerSave().raceData.GetState() == DataManagement::ERaceState::Ready;
    }
};

class NoticeCheckSmartRaceFinish final : public INoticeHandler {
    Task<bool> CheckState() override { co_return PlayerSave().raceData.IsLastRaceDone; }
};

class NoticeCheckAdventure final : public INoticeHandler {
    Task<bool> CheckState() override {
        const auto progress = co_await Game::ChallengeModeProgressHandler::GetProgress(Game::EGameMode::Adventure);
        co_return !progress.isLocked && !progress.isFull;
    }
};

}  // namespace

std::vector<std::unique_ptr<INoticeHandler>> NoticeChecksFor(NoticeIcon::NoticeType kinds) {
    using enum NoticeIcon::NoticeType;
    std::vector<std::unique_ptr<INoticeHandler>> checks;
    const auto add = [&](NoticeIcon::NoticeType kind, std::unique_ptr<INoticeHandler> check) {
        // True when adding the flag changes nothing, that is, when it is already in the set. For
        // kinds 12 (4 and 8), flag 8 gives 12 and is kept, while flag 2 gives 14 and its check is
        // dropped.
        if ((kinds | kind) == kinds) {
            checks.push_back(std::move(check));
        }
    };
    // The order of these lines is the order of asking. `NoticeIcon::Check` stops at the first yes,
    // so later checks may not run.
    add(DailyReward, std::make_unique<NoticeCheckDailyReward>());
    add(CheckClaimSeasonPassReward, std::make_unique<NoticeCheckClaimSeasonPassReward>());
    add(CheckClaimSeasonMissionReward, std::make_unique<NoticeCheckClaimSeasonMissionReward>());
    add(SmartRaceReady, std::make_unique<NoticeCheckSmartRaceReady>());
    add(AdventureNewLevel, std::make_unique<NoticeCheckAdventure>());
    add(SmartRaceFinish, std::make_unique<NoticeCheckSmartRaceFinish>());
    add(CheckClaimEventPassReward, std::make_unique<NoticeCheckClaimEventPassReward>());
    return checks;
}
