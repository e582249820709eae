/*
 * Finds the picture of an equipped item by going from the player's inventory to the item's row and
 * its texture. A missing link gives an empty sprite, on which ShowEquipped leaves the renderer
 * alone.
 */
#include "Game/Puzzle/Board/Skins.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"

namespace Skins {

Engine::Sprite TextureOf(const std::string& itemID) {
    const ItemEntity* item = Service::DatabaseService::ItemTable().GetItem(itemID);
    return item ? Engine::Sprite(item->texture) : Engine::Sprite();
}

Engine::Sprite Equipped(EItemGroupType group) {
    const auto* item = Service::PlayerDataService::IsReady() ? PlayerSave().inventoryData.GetEquip(group) : nullptr;
    return item ? TextureOf(item->id) : Engine::Sprite();
}

void ShowEquipped(EItemGroupType group, Engine::SpriteRenderer& renderer) {
    if (const Engine::Sprite skin = Equipped(group)) {
        renderer.sprite = skin;
    }
}

}  // namespace Skins
