#pragma once

#include "Engine/UI/Image.h"
#include "Game/Database/WorldData.h"
#include "Game/Look/Theme.h"

namespace Game::Adventure {

/// The world of the running level; 0 outside a level.
int RunningWorld();
const WorldData& Worlds();
/// Fails past the last world.
const WorldData::World& WorldAt(int world);
/// Those that have all their areas.
int TotalWorlds();
/// Of its veils and its title.
Look::Tone ToneOf(int world);
Engine::Sprite IslandOf(int world);
Engine::Sprite GroundOf(int world);
/// "Area 1" for level 0.
std::string AreaName(int level);

}  // namespace Game::Adventure

/// Shows a world's key in the image on its object.
class WorldKeyItemIconUI final : public Component {
public:
    static constexpr int RunningWorld = -1;

    explicit WorldKeyItemIconUI(int shown = RunningWorld) : world(shown) {}

    void SetIcon(int shown);
    void OnEnable() override { SetIcon(world); }

private:
    int world;
};
