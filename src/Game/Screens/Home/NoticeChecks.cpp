#include "Game/Screens/Home/NoticeChecks.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/GameModes/ChallengeModeProgress.h"

namespace {

class NoticeCheckDailyReward final : public INoticeHandler {
    Task<bool> CheckState() override { co_return PlayerSave().dailyGiftData.IsReady(); }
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
        if ((kinds | kind) == kinds) {
            checks.push_back(std::move(check));
        }
    };
    add(DailyReward, std::make_unique<NoticeCheckDailyReward>());
    add(AdventureNewLevel, std::make_unique<NoticeCheckAdventure>());
    return checks;
}
