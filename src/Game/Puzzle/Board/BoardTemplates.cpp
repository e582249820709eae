/*
 * Registers what the board is made of, so that maps can be created by address. Each template holds
 * a function that fills an empty object when a copy is needed, and blocks get one template for
 * each parsed shape. Register also adds the effects, the level assets, and the camera and backdrop
 * of the menu scene.
 */
#include "Game/Puzzle/Board/BoardTemplates.h"

#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/BlockShape.h"
#include "Game/Puzzle/Board/BoardEffects.h"
#include "Game/Puzzle/Board/CameraController.h"
#include "Game/Puzzle/Board/GameBackGround.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"
#include "Game/Puzzle/Board/Pin.h"

#include <nlohmann/json.hpp>

namespace Game::Level {
namespace {

template <class T>
void RegisterPiece(const std::string& address) {
    // T needs a Layout method, which builds its children and components.
    Assets::RegisterTemplate(address, [](Object& root) { root.Add<T>().Layout(); });
}

void RegisterBlocks() {
    for (BlockShape& shape : BlockShape::ParseAll(Engine::ReadJson(Engine::AssetPath("art/blocks/blocks.json")))) {
        // Formed first, because the next line moves the shape, name included, into the template's
        // function.
        const std::string address = BlockData::AddressOf(shape.name);
        Assets::RegisterTemplate(address, [shape = std::move(shape)](Object& root) { Block::Build(root, shape); });
    }
}

}  // namespace

void Register() {
    RegisterBlocks();
    RegisterPiece<Bolt>(Bolt::Address);
    RegisterPiece<HoleSpot>(HoleSpot::Address);
    RegisterPiece<HoleBlock>(HoleBlock::Address);
    RegisterPiece<NormalLevelMap>(LevelMapSO::DefaultBaseMap);
    // Written out because a pin is added without a call to Layout.
    Assets::RegisterTemplate(Pin::Address, [](Object& root) { root.Add<Pin>(); });
    BoardEffects::Register();
    Assets::RegisterFolder<LevelMapSO>("levels/main", LevelMapSO::AddressFormat, LevelMapSO::Parse);

    Scenes::Place(SceneKey::MENU, "Board Camera", [](Object& root) { root.Add<CameraController>(); });
    Scenes::Place(SceneKey::MENU, "BackGround", [](Object& root) { root.Add<GameBackGround>().Layout(); });
}

}  // namespace Game::Level
