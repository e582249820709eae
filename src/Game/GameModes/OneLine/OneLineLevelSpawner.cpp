/*
 * Turns each figure file into a template that keeps the parsed figure by value, so a map can be
 * laid out from it after the JSON is gone.
 */
#include "Game/GameModes/OneLine/OneLineLevelSpawner.h"

#include "Game/GameModes/OneLine/Figure.h"
#include "Game/GameModes/OneLine/OneLineLevelMap.h"

namespace Game::OneLine {

void OneLineLevelSpawner::RegisterLevels() {
    TemplateLevelSpawner::RegisterLevels(Folder, [](const Json& json) { return TemplateOf(Figure::Parse(json)); });
}

Engine::Template OneLineLevelSpawner::TemplateOf(Figure figure) {
    return [figure = std::move(figure)](Object& root) { root.Add<OneLineLevelMap>().Layout(figure); };
}

}  // namespace Game::OneLine
