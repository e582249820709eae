#pragma once

#include "Game/DataManagement/SaveData.h"
#include "Game/DataManagement/SavedMap.h"
#include "Game/Database/EItemGroupType.h"

namespace DataManagement {

struct InventoryItem {
    std::string id;  ///< In the Item table.
    int value = 0;

    void Members(Archive& archive);
};

/// The cosmetics that the player owns, and the one in use in each group.
class InventoryData final : public SaveData {
public:
    SavedMap<std::string, InventoryItem> items;
    SavedMap<EItemGroupType, InventoryItem> equipedItems;
    Event<EItemGroupType, const InventoryItem&> onEquip;
    Event<const InventoryItem&> onAdded;

    void AddItem(InventoryItem newItem);
    /// Null when it is not owned.
    const InventoryItem* GetItem(const std::string& id) const { return items.Find(id); }
    /// Does not check that the item is owned.
    void Equip(EItemGroupType type, InventoryItem item);
    void UnEquip(EItemGroupType type) { equipedItems.erase(type); }
    /// Null when nothing is equipped.
    const InventoryItem* GetEquip(EItemGroupType type) const { return equipedItems.Find(type); }

    std::string Key() const override { return SaveKey::InventoryData; }
    void Members(Archive& archive) override;
    /// Fills whichever map is empty with the starting items.
    void Init() override;
    void OnLoaded() override { Init(); }
};

}  // namespace DataManagement
