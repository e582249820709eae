#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/SavedMap.h"

namespace DataManagement {

/// The player's balances, each between 0 and the largest int.
class ResourceData final : public SaveData {
public:
    /// With the new and the previous balance, at every `Set` and `Add`, changed or not.
    Event<EResource, int, int> onUpdated;

    int Get(EResource type, int defaultValue = 0) const;
    void Set(EResource type, int total);
    /// A negative amount spends.
    void Add(EResource type, int amount, int defaultValue = 0);

    /// Adds an amount that every save holds from now on, but that the balance shows only as it is delivered.
    void AddInTransit(EResource type, int amount);
    void Deliver(EResource type, int amount);

    std::string Key() const override { return SaveKey::ResourceData; }
    void Members(Archive& archive) override;

private:
    SavedMap<EResource, int> resouces;  ///< With what is in transit.
    SavedMap<EResource, std::int64_t> inTransit;
};

}  // namespace DataManagement
