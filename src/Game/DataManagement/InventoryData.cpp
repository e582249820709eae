/*
 * Seeds and changes the player's cosmetics: owned items sit in one map by id, and a separate copy
 * of the item in use sits in another by group. Init runs again after loading, and neither change
 * saves by itself.
 */
#include "Game/DataManagement/InventoryData.h"

#include "Game/DataManagement/Archive.h"

namespace DataManagement {
namespace {

constexpr std::pair<EItemGroupType, const char*> StartingItems[] = {
    {EItemGroupType::BackGround, "BackGround0"}, {EItemGroupType::Board, "Board0"}, {EItemGroupType::Bolt, "Bolt0"}};

}

void InventoryItem::Members(Archive& archive) {
    archive("id", id)("value", value);
}

void InventoryData::Members(Archive& archive) {
    archive("items", items)("equipedItems", equipedItems);
}

void InventoryData::Init() {
    // Both are read before the loop, because the first AddItem or Equip would make its map
    // non-empty and the other two starting items would be skipped.
    const bool ownsNothing = items.empty();
    const bool wearsNothing = equipedItems.empty();
    for (const auto& [group, id] : StartingItems) {
        if (ownsNothing) {
            AddItem({id, 1});
        }
        if (wearsNothing) {
            Equip(group, {id, 1});
        }
    }
}

// An id already owned is overwritten, not summed: value 3 followed by adding value 1 leaves 1.
void InventoryData::AddItem(InventoryItem newItem) {
    items[newItem.id] = newItem;
    onAdded(newItem);
}

void InventoryData::Equip(EItemGroupType type, InventoryItem item) {
    equipedItems[type] = item;
    onEquip(type, item);
}

}  // namespace DataManagement
