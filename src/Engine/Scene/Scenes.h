#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Tasks/Task.h"

#include <functional>

namespace Engine {

/// Fills an empty object with components and children, none of which runs before it returns.
using Template = std::function<void(Object& root)>;

/// The one active scene, and the objects that outlive scenes.
class Scenes {
public:
    /// Adds a top-level object to the scene at `address`. Objects are built, enabled and started in this order.
    static void Place(const std::string& address, std::string objectName, Template build);
    /// Builds a scene over a few frames. Nothing in it runs until it is activated.
    static Task<Ref<Object>> LoadAsync(std::string address, std::function<void(float fraction)> onProgress = {});
    /// Destroys the active scene and puts a loaded one in its place.
    static void Activate(Object& scene);

    /// The root of the active scene, named by its address.
    static Object& Active();
    /// The root above the active scene and all that is kept across scenes.
    static Object& World();
    static void KeepAcrossScenes(Object& object);

    /// Runs a template on a new child of `parent`, which comes to life once it is complete.
    static Object& Build(Object& parent, std::string name, const Template& build);

    /// The first component of that class anywhere in the world. Walks the whole tree, so remember the answer.
    template <class T>
    static T* Find(bool includeInactive = false) {
        return World().GetInChildren<T>(includeInactive);
    }

    /// For the end of the run.
    static void DestroyAll();
    /// Whether a scene has been put in the place of another since this was last asked.
    static bool TakeReplaced();
};

}  // namespace Engine
