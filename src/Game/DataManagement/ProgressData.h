#pragma once

#include "Game/DataManagement/SaveData.h"
#include "Game/Puzzle/Flow/ELoseReason.h"

namespace Game {
class LevelSession;
}

namespace GiftCode {
class Gift;
}

namespace DataManagement {

/// Streaks of the main mode, daily counters, and what was bought or redeemed.
class ProgressData final : public SaveData {
public:
    int loseStreak = 0;
    int winStreak = 0;
    int loseStreakOfCurrentSession = 0;  ///< Since the last check-in, like the next.
    int winStreakOfCurrentSession = 0;
    int totalWinOfDay = 0;
    int totalLoginOfDay = 0;
    int totalRaceOfDay = 0;
    std::vector<std::string> PurchasedProducts;  ///< In order, with repeats.
    std::vector<std::string> AppliedGiftCodes;
    std::vector<int> notificationIds;

    /// Saves.
    void PurchaseProduct(std::string id);
    bool HasPurchasedProduct(const std::string& id) const { return GetTotalPurchase(id) > 0; }
    int GetTotalPurchase(const std::string& product) const;
    int TotalPurchase() const { return static_cast<int>(PurchasedProducts.size()); }
    bool ContainsGiftCode(const std::string& code) const;

    std::string Key() const override { return SaveKey::ProgressData; }
    void Members(Archive& archive) override;
    void OnStart() override;

private:
    void OnFirstLogin();
    void OnApplyGiftCode(const GiftCode::Gift& gift);
    void OnCheckedIn();
    void OnGameFinished(const Game::LevelSession& session, bool won, ELoseReason reason);
};

}  // namespace DataManagement
