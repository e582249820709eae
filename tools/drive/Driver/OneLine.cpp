/*
 * Reports the figure of the OneLine mode and draws on it with the driver's finger. Nodes are
 * addressed by their index in the map, both in Draw and in the stored solution.
 */
#include "Driver/OneLine.h"

#include <nlohmann/json.hpp>

#include "Driver/Board.h"
#include "Game/GameModes/OneLine/OneLineLevelMap.h"
#include "Game/GameModes/OneLine/OneLineLogicHandler.h"
#include "Game/Puzzle/Flow/GameController.h"

namespace Drive::OneLine {
namespace {
using Game::OneLine::OneLineLevelMap;

constexpr int FramesPerPath = 6;

const OneLineLevelMap& CurrentMap() {
    return dynamic_cast<OneLineLevelMap&>(*RunningLevel().LevelSpawner().CurrentLevelMap());
}

}  // namespace

Json Describe() {
    Json pieces{{"nodes", Json::array()}, {"paths", Json::array()}, {"stroke", Json::array()}};
    for (const auto& node : CurrentMap().nodes) {
        Json entry = PlaceOf(*node);
        entry["name"] = node->Root().name;
        pieces["nodes"].push_back(entry);
    }
    for (const auto& path : CurrentMap().paths) {
        // A path that allows 2 travels and has had 1 reports 1 left.
        pieces["paths"].push_back({{"from", path->first->Root().name},
                                   {"to", path->last->Root().name},
                                   {"oneWay", path->oneWayOnly},
                                   {"left", path->maxTravelCount - path->travelCount}});
    }
    if (const auto* stroke = Scenes::Find<OneLineLogicHandler>()) {
        for (const auto& segment : stroke->LineStack) {
            pieces["stroke"].push_back(segment->ID());
        }
    }
    return pieces;
}

void Draw(Driver& game, const std::vector<int>& nodes, float pauseSeconds) {
    const auto place = [&](std::size_t step) {
        // Computed afresh at each use, so it follows the camera and the nodes between frames. An
        // index out of range throws, as does an empty list, before anything is pressed.
        return Driver::ToPixels(CurrentMap().nodes.at(nodes.at(step))->GetPosition());
    };
    game.Press(place(0));
    for (std::size_t step = 1; step < nodes.size(); ++step) {
        game.Wait(pauseSeconds);
        // Runs from 1/6 to 6/6 of the way, one frame each, so the finger passes along the path and
        // ends exactly on the node.
        for (int frame = 1; frame <= FramesPerPath; ++frame) {
            game.Move(Lerp(place(step - 1), place(step), static_cast<float>(frame) / FramesPerPath));
        }
    }
    game.Release();
}

void Solve(Driver& game, float pauseSeconds) {
    // Draws from a copy, which stays valid whatever happens to the map while frames run.
    Draw(game, std::vector(CurrentMap().solution), pauseSeconds);
}

}  // namespace Drive::OneLine
