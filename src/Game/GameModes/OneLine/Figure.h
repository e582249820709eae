#pragma once

#include "Game/Prelude.h"

namespace Game::OneLine {

/// What a level file holds: a figure to be drawn in one stroke. docs/levels.md describes the file.
struct Figure {
    /// The reach of a node under the finger, in world units.
    static constexpr float NodeRadius = 0.3f;
    /// The most times one path may be travelled: its count shows on it as one digit.
    static constexpr int MostTravels = 9;

    struct NodeData {
        std::string name;
        Vec2 position;
    };
    struct PathData {
        int first = 0;  ///< An index into `nodes`, like `last`.
        int last = 0;
        bool oneWayOnly = false;
        int maxTravelCount = 1;

        bool Leads(int from, int to) const {
            return (first == from && last == to) || (!oneWayOnly && first == to && last == from);
        }
    };

    std::vector<NodeData> nodes;
    std::vector<PathData> paths;
    std::vector<int> solution;  ///< The nodes of a winning stroke, in order.

    /// Fails unless the figure fits the board, a finger can follow each path, and the solution uses up all of them.
    static Figure Parse(const Json& json);
    /// The nodes and paths alone, for a figure whose solution is still to be found.
    static Figure ParseDrawing(const Json& json);
};

}  // namespace Game::OneLine
