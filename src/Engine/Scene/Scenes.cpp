/*
 * Builds scenes from registered templates and swaps them below one lasting world object. `Place`
 * collects templates by address, `LoadAsync` builds them below a held object, and `Activate`
 * destroys the old scene before it releases the new one. While `held` is set nothing below becomes
 * active, so components wait until their tree is complete.
 */
#include "Engine/Scene/Scenes.h"

#include "Engine/Core/ScopeGuard.h"
#include "Engine/Graphics/Visual.h"
#include "Engine/Tasks/Wait.h"

#include <map>

namespace Engine {
namespace {
constexpr std::size_t ObjectsBuiltPerFrame = 6;

struct Placement {
    std::string name;
    Template build;
};

std::map<std::string, std::vector<Placement>> placements;
std::shared_ptr<Object> world;
Ref<Object> activeScene;
bool isReplaced = false;
}  // namespace

void Scenes::Place(const std::string& address, std::string objectName, Template build) {
    placements[address].push_back({std::move(objectName), std::move(build)});
}

Task<Ref<Object>> Scenes::LoadAsync(std::string address, std::function<void(float)> onProgress) {
    co_await NextFrame();
    if (!placements.contains(address)) {
        Fail("There is no scene at the address '{}'", address);
    }
    Object& scene = World().AddChild(address);
    scene.held = true;
    scene.Refresh();
    // Holds a `Ref`, as the scene may be destroyed during a wait. It also clears up when a
    // template throws or the coroutine is freed early.
    ScopeGuard discard([unfinished = Ref(scene)] {
        if (unfinished) {
            unfinished->Destroy();
        }
    });
    const std::vector<Placement>& objects = placements[address];
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // With 14 objects this waits before 0, 6 and 12 and reports 0, about 0.43 and about 0.86;
        // 1 is not reported.
        if (index % ObjectsBuiltPerFrame == 0) {
            if (onProgress) {
                onProgress(static_cast<float>(index) / static_cast<float>(objects.size()));
            }
            co_await NextFrame(scene.WhileAlive());
        }
        Build(scene, objects[index].name, objects[index].build);
    }
    discard.Dismiss();
    co_return scene;
}

void Scenes::Activate(Object& scene) {
    if (activeScene) {
        activeScene->Destroy();
        isReplaced = true;
    }
    // Set before `Refresh`, so that components enabled by it already find the new scene through
    // `Active`.
    activeScene = scene;
    scene.held = false;
    scene.Refresh();
}

bool Scenes::TakeReplaced() {
    return std::exchange(isReplaced, false);
}

Object& Scenes::Active() {
    if (!activeScene) {
        activeScene = World().AddChild("Scene");
    }
    return *activeScene;
}

Object& Scenes::World() {
    if (!world) {
        world = std::make_shared<Object>("World");
        world->Refresh();
    }
    return *world;
}

void Scenes::KeepAcrossScenes(Object& object) {
    object.SetParent(World(), true);
}

Object& Scenes::Build(Object& parent, std::string name, const Template& build) {
    Object& object = parent.AddChild(std::move(name));
    object.held = true;
    // `AddChild` copied the parent's active flag; this takes it back before the template adds
    // components.
    object.Refresh();
    ScopeGuard discard([&object] { object.Destroy(); });
    build(object);
    PrepareVisuals(object);
    discard.Dismiss();
    object.held = false;
    object.Refresh();
    return object;
}

void Scenes::DestroyAll() {
    Active().Destroy();
    World().Destroy();
    // Freeing an object cancels those who wait for it, so they must still exist.
    Steps::EndFrame();
    AbandonTasks();
    Steps::EndFrame();
    AbandonTasks();
    world.reset();
    placements.clear();
}

}  // namespace Engine
