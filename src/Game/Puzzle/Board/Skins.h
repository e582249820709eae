#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Database/EItemGroupType.h"

/// The cosmetics that the player has chosen.
namespace Skins {

/// None when the item has no row or no texture.
Engine::Sprite TextureOf(const std::string& itemID);
/// None while the player's records are not loaded, or nothing is equipped.
Engine::Sprite Equipped(EItemGroupType group);
/// Without a skin the renderer stays as it is.
void ShowEquipped(EItemGroupType group, Engine::SpriteRenderer& renderer);

}  // namespace Skins
