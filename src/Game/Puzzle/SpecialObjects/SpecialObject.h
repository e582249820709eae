#pragma once

#include "Engine/UI/Input.h"
#include "Engine/UI/Label.h"
#include "Game/Puzzle/Board/LevelData.h"
#include "Game/Puzzle/Board/LevelMap.h"

/// A piece that changes the rules of its board.
class SpecialObject : public Component {
public:
    Ref<Game::Level::LevelMap> levelMap;

    /// Its settings, in the form that `ApplyProperties` reads.
    virtual Game::Level::PropertyData Properties() const { return {}; }
    /// Called once it is in its place on its map. Fails on a missing or malformed setting.
    virtual void ApplyProperties(const Game::Level::PropertyData&) {}
    /// An undo has moved the map's blocks.
    virtual void OnBlocksRestored() {}

protected:
    /// Keeps taps from a bolt under `object`.
    static Engine::TapArea& AddCover(Object& object);
    static Engine::Label& AddNumber(Object& parent, Vec2 position);
};
