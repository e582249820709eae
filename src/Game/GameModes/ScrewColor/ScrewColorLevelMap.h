#pragma once

#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Flow/ELoseReason.h"

namespace Game::ScrewColor {

struct ScrewColor_Pin {
    Vec2 position;
    int group = 0;
    int nutColorID = 0;
};

/// The level asset of one round. docs/colour-modes.md describes its file.
struct ScrewColorLevel {
    static constexpr auto BaseMap = "ScrewColorLevelBase";

    std::string levelName;
    std::vector<ScrewColor_Pin> pins;
    int totalEmptyNut = 1;  ///< The last pins, which get no bolt.

    static std::shared_ptr<ScrewColorLevel> Parse(const Json& json, const std::string& name);
};

/// A board hole in a coloured nut.
class Nut final : public HoleSpot {
public:
    static constexpr auto Address = "Prefabs/Nut.prefab";

    void Layout();
    void Paint(int id);
    /// Hops and sparkles.
    void Cheer();
    void Darken();

private:
    Ref<Engine::SpriteRenderer> body;
    Ref<Engine::SpriteRenderer> mark;
};

/// Groups of coloured nuts, with their bolts shuffled among them.
class ScrewColorLevelMap final : public Level::LevelMap {
public:
    std::vector<Ref<Nut>> holes;
    std::vector<Ref<Bolt>> bolts;

    void Layout();
    Task<> CreateFromData(Asset<ScrewColorLevel> level);
    Task<> SetUp() override;
    void Clear() override {
        holes.clear();
        bolts.clear();
    }
    Level::LevelHistory* History() const override { return nullptr; }
    std::vector<Ref<Bolt>> Bolts() const override { return bolts; }

private:
    /// The colours of the bolts: a draw from those of the nuts, which leaves something to sort.
    std::vector<int> DrawColours() const;
    void OnLevelClear(bool result, ELoseReason reason);

    Asset<ScrewColorLevel> data;
};

}  // namespace Game::ScrewColor
