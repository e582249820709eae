#pragma once

#include "Game/Look/Theme.h"
#include "Game/Puzzle/Board/BoardMap.h"

class HoleSpot;

namespace Game::DailyChallenge {

/// One coloured hole of a mosaic.
struct PinChallenge {
    Vec2 position;
    int colorID = 0;  ///< An index into the mode's materials.

    /// The pins of a level file, in reading order. docs/levels.md describes the file.
    static std::vector<PinChallenge> ParseAll(const Json& json);
};

/// A mosaic of coloured holes. All but the last hold a bolt, and the bolts have the holes' colours in a random order.
/// The round is won by the move after which no bolt stands in a hole of another colour.
class DailyChallengeLevelMap final : public Level::BoardMap {
public:
    /// One colour that a bolt may be given.
    struct ColorMatch {
        int id = 0;
        Look::Tone material{};
    };

    /// What builds the map of a board's file.
    static Engine::Template Template(const Json& file);

    void Layout(std::vector<PinChallenge> mosaic);

    Task<> SetUp() override;
    Level::LevelHistory* History() const override { return nullptr; }
    void OnEnable() override;

private:
    void SpawnHoleOnBoard(const PinChallenge& pin);
    void ApplyBolt(Hole& hole);
    /// Draws the colours of the bolts from those of the holes, one for each hole.
    void SetColor(std::vector<ColorMatch> colorMatches);
    void OnBoltAttached(Bolt& bolt, HoleSpot& hole);
    void OnCleared() override;

    std::vector<PinChallenge> pins;
};

}  // namespace Game::DailyChallenge
