/*
 * Draws a small plan of an area by scaling the boards' world positions into a frame.
 */
#include "Game/GameModes/Adventure/AreaSketch.h"

#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/Look/Basics.h"
#include "Game/Puzzle/Board/Config.h"

namespace Game::Adventure {

Object& SketchArea(Object& frame, const Level::AdventureLevelMapSO& level, int world) {
    using Tormelk::Config::BoardArea;
    constexpr float TileShare = 0.94f;
    constexpr float KeyShare = 0.7f;
    const Engine::Rect area = level.Area();
    const Vec2 fits = frame.Size() / area.Size();
    // The smaller ratio keeps the proportions and fits both ways: an area of 10 by 20 in a frame
    // of 620 by 430 allows 62 and 21.5, so 21.5 is used.
    const float scale = std::min(fits.x, fits.y);
    const Look::Node sketch = Look::Box(frame, area.Size() * scale).Named("Sketch");
    for (const Level::ZoneMap& zone : level.zoneMaps) {
        const Vec2 size = BoardArea.Size() * scale * TileShare;
        const auto tile = Look::Plate(sketch, size, zone.id == 0 ? Look::Tone::Orange : ToneOf(world))
                              .At((zone.position + BoardArea.Centre() - area.Centre()) * scale);
        Look::Icon(tile, WorldAt(world).itemSrite, size.x * KeyShare).At({0, size.y / 20});
    }
    return sketch;
}

}  // namespace Game::Adventure
