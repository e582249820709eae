#pragma once

#include "Engine/Physics/Physics.h"
#include "Game/Look/Theme.h"

/// The measures of the board, in world units and seconds. Every stored solution was played under these values, so a
/// change to the physics means replaying all levels.
namespace Game::Tormelk::Config {

/// The radius within which a bolt finds its holes, and within which a move is tested.
inline constexpr float BOLT_SIZE = 0.12f;
/// How far a hole's centre may lie from a bolt's and still be lined up with it.
inline constexpr float HOLE_OFFSET = 0.06f;

inline constexpr float HoleRadius = 0.13f;
/// Blocks come to rest on the shank, under the wider head.
inline constexpr float ShankRadius = BOLT_SIZE;
inline constexpr float TapRadius = 0.34f;

inline constexpr float Gravity = 16;
inline constexpr float BlockMass = 0.5f;
inline constexpr float LinearDamping = 0.15f;
inline constexpr float AngularDamping = 4;
/// Low enough that a hanging bar ends up lined up with the hole below its bolt. It holds nothing above its bolt.
inline constexpr float HingeFriction = 0.015f;
/// Degrees a second: how a block left on one bolt, balanced straight above it, starts to fall to one side.
inline constexpr float TipSpeed = 30;
inline constexpr float SurfaceFriction = 0.05f;
inline constexpr float Bounciness = 0.15f;
/// From the start of a round until its blocks can move.
inline constexpr float PhysicsStartSeconds = 1.5f;

/// The wooden board, between the top of the HUD and the boosters on a 9:16 screen.
inline constexpr Engine::Rect BoardArea{{-2.85f, -3.25f}, {2.85f, 3.65f}};
/// Out of reach of the longest bar that hangs from the lowest hole.
inline constexpr Engine::Rect CollectorArea{{-40, -12.5f}, {40, -8.5f}};

}  // namespace Game::Tormelk::Config

namespace PhysicsLayer {
inline constexpr Engine::LayerMask Block = 1 << 0;
inline constexpr Engine::LayerMask Bolt = 1 << 1;
inline constexpr Engine::LayerMask Hole = 1 << 2;
inline constexpr Engine::LayerMask Collector = 1 << 3;
inline constexpr Engine::LayerMask Rope = 1 << 4;
}  // namespace PhysicsLayer

/// A tap on the board goes to the highest of these under the finger. Blocks take none.
namespace TapPriority {
inline constexpr int Outside = 0;
inline constexpr int Hole = 10;
inline constexpr int Bolt = 20;
inline constexpr int Cover = 30;  ///< Ice, locks and spiders.
}  // namespace TapPriority

/// Sorting orders on the board. A block's is its depth layer, from 0 up to `MaxDepth`.
namespace BoardOrder {
inline constexpr int Holes = Look::Order::Board + 100;
inline constexpr int UnderBlocks = Look::Order::Board + 200;
inline constexpr int MaxDepth = 99;
inline constexpr int Bolts = 100;
inline constexpr int Covers = 200;
}  // namespace BoardOrder
