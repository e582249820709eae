#pragma once

#include "Game/Prelude.h"
#include "Game/Puzzle/Board/Config.h"

/// What the numbers of a level file may be, in every mode. A number beyond them is refused on load with its field's
/// name, before anything is built: no float holds it, no board can show it, or physics cannot simulate it.
namespace Game::Level::LevelNumbers {

/// Where a file may put a point: the board, and around it as far as a long block may overhang it.
inline constexpr Engine::Rect Reach{Tormelk::Config::BoardArea.min - Vec2::All(2),
                                    Tormelk::Config::BoardArea.max + Vec2::All(2)};
/// Of a piece's size, either way, along each axis. A thinner piece has no area that physics can work with.
inline constexpr float LeastScale = 0.2f;
inline constexpr float MostScale = 5;
/// One turn either way.
inline constexpr float MostDegrees = 360;

/// A number between `least` and `most`.
float Number(const Json& json, std::string_view field, float least, float most);
/// A whole number between `least` and `most`.
int WholeNumber(const Json& json, std::string_view field, int least, int most);
/// `[x, y]`, within `area`.
Vec2 Point(const Json& json, std::string_view field, const Engine::Rect& area = Reach);
/// One factor for both axes or `[x, y]`, each a size between `LeastScale` and `MostScale`, mirrored when negative.
Vec2 Scale(const Json& json, std::string_view field);

}  // namespace Game::Level::LevelNumbers
