/*
 * Inspects a built board without playing it: first its pins, then its blocks, then the count of
 * keys against locks. Shapes are compared through points sampled along their outlines. Every
 * finding is added to one list and none stops the search, so a single run shows them all. Places
 * are given relative to the board's root.
 */
#include "Levels/Checks.h"

#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/SpecialObjects/Keys.h"

namespace Levels {
namespace {
namespace Config = Game::Tormelk::Config;
using Engine::Shape;

/// Bolt heads that are nearer would touch.
constexpr float LeastPinSpacing = 0.45f;
// An edge of length 1 gives about 20 points. A smaller step finds slimmer overlaps, but costs more
// distance tests for each pair of blocks.
constexpr float OutlineStep = 0.05f;

/// Points along the edges of all of a shape's parts.
std::vector<Vec2> Outline(const Shape& shape) {
    std::vector<Vec2> points;
    for (const auto& [radius, centre] : shape.circles) {
        for (float degrees = 0; degrees < 360; degrees += 15) {
            points.push_back(centre + Vec2{radius, 0}.Rotated(degrees));
        }
    }
    for (const auto& [corners] : shape.pieces) {
        for (std::size_t index = 0; index < corners.size(); ++index) {
            const Vec2 next = corners[(index + 1) % corners.size()];
            // The loop compares for exact equality, so it relies on the last step landing on
            // `next` itself. That corner is then added as the start of the following edge.
            for (Vec2 point = corners[index]; point != next; point = MoveTowards(point, next, OutlineStep)) {
                points.push_back(point);
            }
        }
    }
    return points;
}

// One-sided: when `shape` wholly surrounds `other`, no point of its outline lies in `other` and
// this is false. Callers that want any overlap must ask both ways.
bool Reaches(const Shape& shape, const Shape& other) {
    return std::ranges::any_of(Outline(shape), [&](Vec2 point) { return other.DistanceTo(point) == 0; });
}

}  // namespace

std::vector<std::string> FindFaults(const Game::Level::BoardMap& map) {
    std::vector<std::string> faults;
    const Vec2 origin = map.Root().Position();
    const auto report = [&](std::string_view what, Vec2 where) {
        faults.push_back(fmt::format("{} at ({:.2f}, {:.2f})", what, where.x - origin.x, where.y - origin.y));
    };
    const auto isOnBoard = [&](Vec2 point) { return Config::BoardArea.Contains(point - origin); };

    for (auto hole = map.holes.begin(); hole != map.holes.end(); ++hole) {
        const Vec2 position = (*hole)->GetPosition();
        if (!isOnBoard(position)) {
            report("a pin off the board", position);
        }
        // Looks only at the holes before this one, so a pair is reported once and no hole is
        // compared with itself.
        if (std::any_of(map.holes.begin(), hole, [&](const Ref<Hole>& other) {
                return Distance(other->GetPosition(), position) < LeastPinSpacing;
            })) {
            report("pins too close", position);
        }
        // Where the shank touches two blocks but its centre lies in only one, the counts differ
        // and the pin straddles an edge.
        if (Block::AllAt(position, Config::ShankRadius).size() != Block::AllAt(position).size()) {
            report("a pin on a block's edge", position);
        }
    }
    for (auto block = map.originBlocks.begin(); block != map.originBlocks.end(); ++block) {
        const Shape shape = (*block)->collider->WorldShape();
        const Vec2 position = (*block)->Root().Position();
        if (!std::ranges::all_of(Outline(shape), isOnBoard)) {
            report("a block that leaves the board", position);
        }
        if (std::ranges::none_of(map.bolts, [&](const Ref<Bolt>& bolt) {
                return std::ranges::count(bolt->connectedBlocks, *block) > 0;
            })) {
            report("a block that no bolt holds", position);
        }
        // Blocks of different layers may cover each other, so only an equal order counts.
        const auto overlaps = [&](const Ref<Block>& other) {
            return other->Order() == (*block)->Order() &&
                   (Reaches(shape, other->collider->WorldShape()) || Reaches(other->collider->WorldShape(), shape));
        };
        if (std::any_of(map.originBlocks.begin(), block, overlaps)) {
            report("blocks of one layer overlap", position);
        }
    }
    if (map.Root().GetAllInChildren<LockKey>().size() != map.Root().GetAllInChildren<ScrewLock>().size()) {
        faults.emplace_back("not as many keys as locks");
    }
    return faults;
}

}  // namespace Levels
