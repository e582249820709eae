#pragma once

#include "Engine/Graphics/Sprite.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Look/Theme.h"
#include "Game/Prelude.h"
#include "Game/Puzzle/Flow/EGameMode.h"

namespace Game {

/// What a designer sets for a mode, in assets/config/modes/MODE.json.
class GameModeData {
public:
    static std::string Address(EGameMode mode);
    static std::shared_ptr<GameModeData> Parse(const Json& json);

    EGameMode gameMode = EGameMode::Normal;
    Engine::Sprite modeIcon;
    std::string title;
    std::string gameController;              ///< The address of the controller's template.
    std::vector<Look::Tone> blockMaterials;  ///< By depth layer.
    std::vector<Color> colors;
    Color color;               ///< Of the curtain.
    ConfigValue UnlockLevels;  ///< For each pack, the main level that opens it.
    ConfigValue Rewards;       ///< For finishing a pack.
    ConfigValue LevelPerTier;  ///< Read through `LevelsPerPack`.

    /// From 1 to `ConfigValue::MostCount`, for the screens and the level's outcome alike.
    int LevelsPerPack() const { return LevelPerTier.GetUsableInt(1, ConfigValue::MostCount); }

    Color GetColor() const { return color; }
    Color GetColor(int index) const { return colors.at(index); }
    /// A board with more layers than there are materials starts again with the first.
    Look::Tone GetBlockMaterial(int index) const { return blockMaterials.at(index % blockMaterials.size()); }
};

}  // namespace Game
