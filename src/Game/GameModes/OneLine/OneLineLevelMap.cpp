/*
 * Turns a parsed figure into objects and decides when it is fully drawn. `Layout` builds the
 * hidden board, nodes and paths, and `SetUp` later prepares the paths and shows the map. From then
 * on each new line makes the map ask all its paths whether they are ready, and the level is
 * cleared when they are.
 */
#include "Game/GameModes/OneLine/OneLineLevelMap.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/GameModes/OneLine/Figure.h"
#include "Game/Puzzle/Board/Board.h"
#include "Game/Puzzle/Flow/ELoseReason.h"

namespace Game::OneLine {

void OneLineLevelMap::Layout(const Figure& figure) {
    Root().SetActive(false);
    Root().AddChild(Board_Key).Add<Board>().Layout();
    for (const Figure::NodeData& data : figure.nodes) {
        nodes.emplace_back(Root().AddChild(data.name).At(data.position).Add<Node>())->Layout();
    }
    // The figure's indices are turned into references, which works because the loop above added
    // the nodes in the figure's order.
    for (const Figure::PathData& data : figure.paths) {
        auto& path = Root().AddChild("Path").Add<Path>();
        path.first = nodes[data.first];
        path.last = nodes[data.last];
        path.oneWayOnly = data.oneWayOnly;
        path.maxTravelCount = data.maxTravelCount;
        paths.emplace_back(path);
    }
    solution = figure.solution;
}

Task<> OneLineLevelMap::SetUp() {
    // The wait is bound to the life of the map. The paths are set up before the root is activated,
    // so none is seen unprepared.
    co_await NextFrame(WhileAlive());
    for (const Ref<Path>& path : paths) {
        path->SetUp();
    }
    Root().SetActive(true);
}

void OneLineLevelMap::OnCreate() {
    Messenger::AddListener<EventKey::OnLineCreated>(this, [this](LineHandler&) {
        if (IsAllNodeConnected()) {
            Messenger::Broadcast<EventKey::LevelClear>(true, ELoseReason::None);
        }
    });
}

// Gives the first path that accepts the pair, or null if there is none, so callers must test the
// result. Where two paths join the same nodes, the earlier one is taken while it is still valid.
Path* OneLineLevelMap::CanConnect(const Node& a, const Node& b) const {
    const auto found = std::ranges::find_if(paths, [&](const Ref<Path>& path) { return path->IsValid(a, b); });
    return found == paths.end() ? nullptr : found->Get();
}

bool OneLineLevelMap::IsAllNodeConnected() const {
    return std::ranges::all_of(paths, [](const Ref<Path>& path) { return path->IsReady(); });
}

}  // namespace Game::OneLine
