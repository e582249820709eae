/*
 * Counts wins, losses and check-ins as game events arrive, and records purchases and gift codes.
 * OnStart connects the private handlers to the messenger, so the counters move only after it has
 * run. Purchases and codes are saved at once, while the counters changed by the other handlers
 * wait in memory for the next save.
 */
#include "Game/DataManagement/ProgressData.h"

#include "Game/DataManagement/Archive.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Live/GiftCode/GiftCodeService.h"
#include "Game/Puzzle/Flow/LevelSession.h"

namespace DataManagement {

void ProgressData::Members(Archive& archive) {
    archive("loseStreak", loseStreak)("winStreak", winStreak);
    archive("loseStreakOfCurrentSession", loseStreakOfCurrentSession);
    archive("winStreakOfCurrentSession", winStreakOfCurrentSession);
    archive("totalWinOfDay", totalWinOfDay)("totalLoginOfDay", totalLoginOfDay)("totalRaceOfDay", totalRaceOfDay);
    archive("PurchasedProducts", PurchasedProducts)("AppliedGiftCodes", AppliedGiftCodes);
    // The purchase total is worked out from the list each time and has no field of its own to keep
    // in step.
    archive("notificationIds", notificationIds).Derived("TotalPurchase", TotalPurchase());
}

void ProgressData::OnStart() {
    Messenger::AddListener<EventKey::OnFirstLoginOfDay>(this, &ProgressData::OnFirstLogin, Messenger::Permanent);
    Messenger::AddListener<EventKey::OnCheckedIn>(this, &ProgressData::OnCheckedIn, Messenger::Permanent);
    Messenger::AddListener<EventKey::OnApplyGiftCode>(this, &ProgressData::OnApplyGiftCode, Messenger::Permanent);
    Messenger::AddListener<EventKey::OnGameFinished>(this, &ProgressData::OnGameFinished, Messenger::Permanent);
}

void ProgressData::OnApplyGiftCode(const GiftCode::Gift& gift) {
    AppliedGiftCodes.push_back(gift.code);
    Save();
}

void ProgressData::PurchaseProduct(std::string id) {
    PurchasedProducts.push_back(std::move(id));
    Save();
}

// Repeats count: after buying "a", "b" and "a", the result for "a" is 2, while TotalPurchase()
// gives 3.
int ProgressData::GetTotalPurchase(const std::string& product) const {
    return static_cast<int>(std::ranges::count(PurchasedProducts, product));
}

bool ProgressData::ContainsGiftCode(const std::string& code) const {
    return std::ranges::count(AppliedGiftCodes, code) > 0;
}

void ProgressData::OnFirstLogin() {
    totalWinOfDay = totalLoginOfDay = totalRaceOfDay = 0;
}

// The main streaks run on across a check-in; only their session copies start again.
void ProgressData::OnCheckedIn() {
    loseStreakOfCurrentSession = winStreakOfCurrentSession = 0;
    ++totalLoginOfDay;
}

// Other modes leave the streaks alone. A win ends the losing streak and a loss the winning one, so
// a loss after 3 wins gives winStreak 0 and loseStreak 1. Going home or leaving the game is no win
// and no counted loss: all four streaks stay as they were.
void ProgressData::OnGameFinished(const Game::LevelSession& session, bool won, ELoseReason reason) {
    if (session.GameMode != Game::EGameMode::Normal) {
        return;
    }
    if (won) {
        loseStreak = loseStreakOfCurrentSession = 0;
        ++winStreak;
        ++winStreakOfCurrentSession;
    } else if (reason != ELoseReason::BackHome && reason != ELoseReason::LeaveGame) {
        winStreak = winStreakOfCurrentSession = 0;
        ++loseStreak;
        ++loseStreakOfCurrentSession;
    }
}

}  // namespace DataManagement
