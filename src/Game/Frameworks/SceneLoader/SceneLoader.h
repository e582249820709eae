#pragma once

#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Prelude.h"

/// One change of scene. Attach the handlers in the frame in which it is made, and call `ActiveScene` from
/// `onSceneLoaded` or later. It keeps itself alive while it works.
class SceneLoader final : public Engine::Lifetime {
public:
    /// Begins to load the scene at that address.
    static std::shared_ptr<SceneLoader> Load(const std::string& sceneId);

    Event<SceneLoader&, float> onSceneLoading;  ///< With the fraction that is loaded.
    Event<SceneLoader&> onSceneLoaded;
    /// Once, when the old scene may be torn down; at the latest just before `onScenePresented`.
    Event<SceneLoader&> onLastSceneHidden;
    Event<SceneLoader&> onScenePresented;

    bool IsSceneLoaded() const { return isSceneLoaded; }
    /// Waits for the load, puts the scene in place of the old one, and presents it. Fails when the load failed.
    Task<> ActiveScene();

private:
    Task<> LoadScene(std::string sceneId);
    Task<> HideLastSceneLater();
    void HideLastScene();

    Task<> loading;
    Ref<Object> scene;
    bool isSceneLoaded = false;
    bool isLastSceneHidden = false;
};
