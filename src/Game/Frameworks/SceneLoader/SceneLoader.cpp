/*
 * Runs one change of scene through coroutines that share the loader's fields. The load and a short
 * timer start together; the timer announces that the old scene is hidden, while ActiveScene waits
 * for the load, activates the scene and raises the closing events. It then clears the handlers, so
 * a loader serves a single change.
 */
#include "Game/Frameworks/SceneLoader/SceneLoader.h"

namespace {
constexpr float LastSceneHiddenAfterSeconds = 0.2f;
constexpr float PresentedAfterSeconds = 0.2f;
}  // namespace

std::shared_ptr<SceneLoader> SceneLoader::Load(const std::string& sceneId) {
    const auto loader = std::make_shared<SceneLoader>();
    loader->loading = loader->LoadScene(sceneId);
    loader->HideLastSceneLater().Forget();
    return loader;
}

Task<> SceneLoader::LoadScene(std::string sceneId) {
    scene = co_await Scenes::LoadAsync(sceneId, [this](float fraction) { onSceneLoading(*this, fraction); });
    onSceneLoaded(*this);
    isSceneLoaded = true;
}

Task<> SceneLoader::HideLastSceneLater() {
    co_await WaitUntil(
        [this, due = Time::Now() + LastSceneHiddenAfterSeconds] { return isLastSceneHidden || Time::HasReached(due); });
    HideLastScene();
}

void SceneLoader::HideLastScene() {
    // Both the timer and ActiveScene come here; the exchange lets only the first of them raise the
    // event.
    if (!std::exchange(isLastSceneHidden, true)) {
        onLastSceneHidden(*this);
    }
}

Task<> SceneLoader::ActiveScene() {
    // When called from onSceneLoaded, LoadScene has not finished yet; this wait lets it set
    // isSceneLoaded before the flag is reset below.
    co_await loading;
    Scenes::Activate(*scene);
    co_await Delay(PresentedAfterSeconds, Clock::Unscaled);
    HideLastScene();
    onScenePresented(*this);
    onSceneLoading.Clear();
    onSceneLoaded.Clear();
    onLastSceneHidden.Clear();
    onScenePresented.Clear();
    isSceneLoaded = false;
}
