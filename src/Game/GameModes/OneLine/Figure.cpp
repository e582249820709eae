/*
 * Reads a figure from JSON and refuses one that couldn't be played. The nodes are read first,
 * because paths and solution name them and are stored as indices into that list. `ParseDrawing`
 * then checks the geometry, and `Parse` goes on to replay the solution over the paths. Each check
 * reports through `Fail`, and the code after it relies on `Fail` not returning.
 */
#include "Game/GameModes/OneLine/Figure.h"

#include <nlohmann/json.hpp>

#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/LevelNumbers.h"
#include "Platform/Text.h"

namespace Game::OneLine {
namespace {

// Gives the index of the first node with that name. An unknown name has to stop here, or the index
// would point past the end of the list.
int NodeNamed(const Figure& figure, std::string_view name) {
    const auto found = std::ranges::find(figure.nodes, name, &Figure::NodeData::name);
    if (found == figure.nodes.end()) {
        Fail("there is no node '{}'", name);
    }
    return static_cast<int>(found - figure.nodes.begin());
}

/// "A-B", "A>B" for one way, and "A-B*2" for a path that is travelled twice.
Figure::PathData ParsePath(const Figure& figure, const std::string& text) {
    // The arrow decides which separator splits the ends. "A>B*2" becomes "A>B" and "2", then the
    // ends A and B, one way, with 2 travels.
    const bool isOneWay = text.find('>') != std::string::npos;
    const std::vector<std::string> parts = Split(text, '*');
    const std::vector<std::string> ends = Split(parts.front(), isOneWay ? '>' : '-');
    // No count means one travel. A count that isn't a number turns into 0, which the next test
    // refuses together with a real 0.
    const int travels = parts.size() == 1 ? 1 : ParseInt(parts[1]).value_or(0);
    if (parts.size() > 2 || ends.size() != 2 || ends[0] == ends[1] || travels < 1) {
        Fail("'{}' is no path", text);
    }
    if (travels > Figure::MostTravels) {
        Fail("'{}' is travelled more than {} times", text, Figure::MostTravels);
    }
    return {NodeNamed(figure, ends[0]), NodeNamed(figure, ends[1]), isOneWay, travels};
}

// Projects the point onto the line and clamps the share to the segment, so a point beyond an end
// is measured to that end. From (0, 0) to (2, 0), the point (3, 1) has the share 6 / 4, clamped to
// 1, and lies about 1.41 away. The ends must differ, since the squared length is the divisor.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Distance(point, from + along * Engine::Clamp01(Dot(point - from, along) / Dot(along, along)));
}

void CheckLayout(const Figure& figure) {
    for (const Figure::NodeData& node : figure.nodes) {
        if (!Tormelk::Config::BoardArea.Contains(node.position)) {
            Fail("the node {} is off the board", node.name);
        }
        for (const Figure::PathData& path : figure.paths) {
            const Figure::NodeData& first = figure.nodes[path.first];
            const Figure::NodeData& last = figure.nodes[path.last];
            // A path's own ends lie on it and are left out, compared by address. Any other node
            // within its radius of the line would be touched by a finger that follows the path.
            if (&node != &first && &node != &last &&
                DistanceToSegment(node.position, first.position, last.position) <= Figure::NodeRadius) {
                Fail("the node {} is in the way from {} to {}", node.name, first.name, last.name);
            }
        }
    }
}

// Replays the solution on a copy of the paths, where `maxTravelCount` serves as the travels still
// left. With the single path "A-B*2", the solution "A B A" takes the count from 2 to 1 to 0, and
// the path is removed. "A B" would leave it over and fail below, and a third travel would find no
// path.
void CheckSolution(const Figure& figure) {
    std::vector<Figure::PathData> left = figure.paths;
    // Each step needs the node before it, so the walk starts at the second one. A solution of one
    // node makes no move and passes only for a figure without paths.
    for (std::size_t step = 1; step < figure.solution.size(); ++step) {
        const int from = figure.solution[step - 1];
        const int to = figure.solution[step];
        const auto path =
            std::ranges::find_if(left, [&](const Figure::PathData& each) { return each.Leads(from, to); });
        if (path == left.end()) {
            Fail("the solution finds no way from {} to {}", figure.nodes[from].name, figure.nodes[to].name);
        }
        if (--path->maxTravelCount == 0) {
            left.erase(path);
        }
    }
    if (!left.empty()) {
        Fail("the solution leaves out {}-{}", figure.nodes[left.front().first].name,
             figure.nodes[left.front().last].name);
    }
}

}  // namespace

Figure Figure::ParseDrawing(const Json& json) {
    Figure figure;
    for (const auto& [name, place] : json.at("nodes").items()) {
        figure.nodes.push_back({name, Level::LevelNumbers::Point(place, name)});
    }
    for (const std::string& path : Split(json.at("paths").get<std::string>(), ' ')) {
        figure.paths.push_back(ParsePath(figure, path));
    }
    // Needs both lists complete, as it measures each node against each path.
    CheckLayout(figure);
    return figure;
}

Figure Figure::Parse(const Json& json) {
    Figure figure = ParseDrawing(json);
    for (const std::string& name : Split(json.at("solution").get<std::string>(), ' ')) {
        figure.solution.push_back(NodeNamed(figure, name));
    }
    CheckSolution(figure);
    return figure;
}

}  // namespace Game::OneLine
