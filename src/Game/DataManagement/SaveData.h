#pragma once

#include "Game/Prelude.h"

namespace DataManagement {

class Archive;

/// The records' keys in the preferences.
namespace SaveKey {
inline constexpr auto UserData = "UserData";
inline constexpr auto PlayData = "PlayData";
inline constexpr auto ResourceData = "ResourceData";
inline constexpr auto PropertyData = "PropertyData";
inline constexpr auto SubscriptionData = "SubscriptionData";
inline constexpr auto DailyGiftData = "DailyGiftData";
inline constexpr auto InventoryData = "InventoryData";
inline constexpr auto DailyChallengeData = "DailyChallengeData";
inline constexpr auto RaceData = "RaceData";
inline constexpr auto ProgressData = "ProgressData";
inline constexpr auto SaleData = "SaleData";
inline constexpr auto LifeData = "LifeData";
inline constexpr auto EventMissionData = "EventMissionData";
inline constexpr auto SeasonMissionData = "SeasonMissionData";
inline constexpr auto NewSeasonMissionData = "NewSeasonMissionData";
}  // namespace SaveKey

/// Far more levels, days or steps than anyone plays, and far enough below the largest int for the sums made of it.
/// Every whole number of a record is read into 0 to this, unless its record says otherwise.
inline constexpr int CountReach = 1'000'000;

/// One concern of what the game remembers about the player, stored as one encrypted JSON text. Whoever changes a
/// record saves it, unless the operation says that it does.
class SaveData : public Engine::Lifetime {
public:
    virtual std::string Key() const = 0;
    /// Lists what is stored; see `Archive`.
    virtual void Members(Archive& archive) = 0;
    /// Fills a record for which nothing usable was stored.
    virtual void Init() {}
    /// Completes a stored record that lacks something.
    virtual void OnLoaded() {}
    /// Once every record of the package is there.
    virtual void OnStart() {}

    /// False, with an entry in the error list, when it fails.
    bool Save();
    void ClearSave() const;
};

}  // namespace DataManagement
