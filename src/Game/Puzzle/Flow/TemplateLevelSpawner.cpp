/*
 * Registers level files as prefabs and builds a round's map from the one that matches the id,
 * using the same address format for both.
 */
#include "Game/Puzzle/Flow/TemplateLevelSpawner.h"

#include "Game/Puzzle/Board/LevelMap.h"

namespace Game {

void TemplateLevelSpawner::RegisterLevels(const std::filesystem::path& folder, Engine::Template (*parse)(const Json&)) {
    Assets::RegisterFolder<Engine::Prefab>(folder, AddressFormat, [parse](const Json& json, const std::string& name) {
        return std::make_shared<Engine::Prefab>(name, parse(json));
    });
}

// The fallback id is ignored, so an id that cannot be loaded gets no substitute map.
Task<Ref<Level::LevelMap>> TemplateLevelSpawner::SetUp(std::string id, std::string /*fallBackID*/, Vec2 position) {
    constexpr float DelaySeconds = 0.5f;
    co_await Delay(DelaySeconds, WhileAlive());
    Object& object = Assets::Load<Engine::Prefab>(fmt::format(AddressFormat, id))->Instantiate(Root());
    object.SetPosition(position);
    const Ref<Level::LevelMap> map = object.Require<Level::LevelMap>();
    // Maps join the queue as they are built, so rounds have to be requested in the order in which
    // they are played.
    Enqueue(map);
    co_return map;
}

}  // namespace Game
