#pragma once

#include "Game/GameModes/Colours/ColourPieces.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Flow/ELoseReason.h"

namespace Game::ScrewColor {

class Nut;

/// A board's file, checked: its nuts in reading order, each of whose colour is also its group. docs/colour-modes.md
/// describes the file.
struct ScrewColorBoard {
    struct NutData {
        Vec2 position;  ///< From the map's centre.
        int colour = 0;
    };

    std::vector<NutData> nuts;
    int totalEmptyNut = 1;

    static ScrewColorBoard Parse(const Json& json);
};

/// Marks where a nut goes.
class ScrewColor_Pin final : public Colours::Pin<Nut> {
public:
    int group = 0;
    int nutColorID = 0;

private:
    Task<Ref<Nut>> SpawnHoleOnBoard() override;
    Task<> ApplyBolt() override;
};

/// A board hole in a coloured nut.
class Nut final : public HoleSpot {
public:
    static constexpr auto Address = "Prefabs/Nut.prefab";

    void Layout();
    void Paint(int id);
    /// Hops and sparkles.
    void Cheer();
    /// Once, when its bolt is consumed.
    void Darken();

private:
    Ref<Engine::SpriteRenderer> body;
    Ref<Engine::SpriteRenderer> mark;
};

/// Groups of coloured nuts, with their bolts shuffled among them.
class ScrewColorLevelMap final : public Level::LevelMap {
public:
    /// One colour that a bolt may be given.
    struct ColorMatch {
        int id = 0;
        Color color;
    };

    int totalEmptyNut = 1;  ///< The last pins, which get no bolt.
    std::vector<Ref<Nut>> holes;
    std::vector<Ref<Bolt>> bolts;

    /// What builds the map of a board's file.
    static Engine::Template Template(const Json& file);

    void Layout(const ScrewColorBoard& board);
    Task<> SetUp() override;
    void Clear() override;
    Level::LevelHistory* History() const override { return nullptr; }
    std::vector<Ref<Bolt>> Bolts() const override { return bolts; }
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Draws the colours of the bolts from those of the nuts, one for each pin. A deal that leaves nothing to sort is
    /// dealt again.
    void SetColor(const std::vector<Ref<Nut>>& pinHoles, std::vector<ColorMatch> colorMatches);
    void OnLevelClear(bool result, ELoseReason reason);
};

}  // namespace Game::ScrewColor
