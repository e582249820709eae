#pragma once

#include "Game/Puzzle/Flow/TemplateLevelSpawner.h"

namespace Game::OneLine {

struct Figure;

/// Builds the figures of the OneLine table, each from a file of its own.
class OneLineLevelSpawner final : public TemplateLevelSpawner {
public:
    static constexpr auto Folder = "levels/oneline";

    /// Makes every figure file a level template, which refuses to load a figure that cannot be drawn.
    static void RegisterLevels();
    /// What builds the figure's map.
    static Engine::Template TemplateOf(Figure figure);
};

}  // namespace Game::OneLine
