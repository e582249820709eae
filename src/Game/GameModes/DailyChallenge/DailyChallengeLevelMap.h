#pragma once

#include "Game/GameModes/Colours/ColourPieces.h"
#include "Game/Look/Theme.h"
#include "Game/Puzzle/Board/BoardMap.h"

class HoleSpot;

namespace Game::DailyChallenge {

/// One coloured hole of a mosaic's file.
struct MosaicHole {
    Vec2 position;    ///< From the map's centre.
    int colorID = 0;  ///< An index into the mode's materials.

    /// The holes of a level file, in reading order. docs/levels.md describes the file.
    static std::vector<MosaicHole> ParseAll(const Json& json);
};

/// Marks where a hole of the mosaic goes.
class PinChallenge final : public Colours::Pin<HoleSpot> {
public:
    int colorID = 0;

private:
    Task<Ref<HoleSpot>> SpawnHoleOnBoard() override;
    Task<> ApplyBolt() override;
};

/// Wins the round after the move that leaves no bolt in a hole of another colour. Each round starts with one that knows
/// nothing.
class MatchedObjectVerifier final : public Colours::PieceVerifier {
private:
    void OnLevelPrepared() override;
    void OnOwnHole(Hole& hole) override;
    void OnBoltAttached(Bolt& bolt, HoleSpot& hole) override;
    void OnFinished();

    std::vector<Ref<Hole>> holes;
    bool isWon = false;
};

/// A mosaic of coloured holes. All but the last hold a bolt, and the bolts have the holes' colours in a random order.
class DailyChallengeLevelMap final : public Level::BoardMap {
public:
    /// One colour that a bolt may be given.
    struct ColorMatch {
        int id = 0;
        Look::Tone material{};
    };

    /// What builds the map of a board's file.
    static Engine::Template Template(const Json& file);

    void Layout(const std::vector<MosaicHole>& mosaic);

    Task<> SetUp() override;
    Level::LevelHistory* History() const override { return nullptr; }
    void OnEnable() override;

private:
    /// Draws the colours of the bolts from those of the holes, one for each hole.
    void SetColor(const std::vector<Ref<HoleSpot>>& pinHoles, std::vector<ColorMatch> colorMatches);
    /// Cheers a bolt that comes home.
    void OnBoltAttached(Bolt& bolt, HoleSpot& hole);
    /// A mosaic has no blocks to clear: its verifier wins the round.
    void OnCleared() override {}
};

}  // namespace Game::DailyChallenge
