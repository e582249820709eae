#pragma once

#include "Game/GameModes/OneLine/Pieces.h"
#include "Game/Puzzle/Board/LevelMap.h"

namespace Game::OneLine {

struct Figure;

/// A figure on the board. The round is won by the segment that finishes its last path.
class OneLineLevelMap final : public Level::LevelMap {
public:
    std::vector<Ref<Node>> nodes;
    std::vector<Ref<Path>> paths;
    std::vector<int> solution;  ///< Indexes into `nodes`.

    void Layout(const Figure& figure);
    /// The first path that may still be travelled from `a` to `b`, or none.
    Path* CanConnect(const Node& a, const Node& b) const;
    bool IsAllNodeConnected() const;

    Task<> SetUp() override;
    void Clear() override {}
    Level::LevelHistory* History() const override { return nullptr; }
    void OnCreate() override;
};

}  // namespace Game::OneLine
