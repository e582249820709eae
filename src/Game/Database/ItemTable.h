#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Engine/Tasks/Task.h"
#include "Game/DataManagement/EResource.h"
#include "Game/Database/DataTable.h"

/// Something that a reward can hold: a resource, whose item has the resource's name as its id, or a cosmetic.
struct ItemEntity {
    std::string type;
    std::string id;
    std::string description;
    std::string bigIcon;    ///< A sprite's name, like `itemIcon` and `texture`.
    std::string smallIcon;  ///< Rich text that follows an amount.
    std::string itemIcon;
    std::string texture;
    DataManagement::EResource resourceType = DataManagement::EResource::None;

    // Each takes a frame, or gives no sprite at once when the item has none.
    Engine::Task<Engine::Sprite> GetBigIcon() const { return Load(bigIcon); }
    Engine::Task<Engine::Sprite> GetItemIcon() const { return Load(itemIcon); }
    Engine::Task<Engine::Sprite> GetTexture() const { return Load(texture); }
    std::string ToString() const;

private:
    static Engine::Task<Engine::Sprite> Load(std::string address);
};

class ItemTable final : public DataTable<std::string, ItemEntity> {
public:
    void GetDatabase() override;
    /// Null when absent.
    const ItemEntity* GetItem(const std::string& itemID) const { return Get(itemID); }
    /// Every resource has an item; fails for `None`.
    const ItemEntity& ItemOf(DataManagement::EResource resource) const;
};
