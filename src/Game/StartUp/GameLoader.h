#pragma once

#include "Game/Prelude.h"

class LoadingScreen;

/// Leaves the start scene for the loading scene.
class InitLoader final : public Component {
public:
    void OnCreate() override;
    void OnStart() override { Load().Forget(); }

private:
    static Task<> Load();
};

/// Takes the game from the loading scene to the home scene. A step that fails is shown on the loading screen.
class GameLoader final : public Component {
public:
    void OnStart() override;

private:
    static void ConfigSystem();
    static void OptimizeResolution();
    // These go on after this has been destroyed with its scene.
    static Task<> Load();
    static Task<> LoadService(Ref<LoadingScreen> loadingScreen);
    static Task<> LoadMenuScene(Ref<LoadingScreen> loadingScreen);
    /// Waits a little for an app-open advertisement, for a player who has won a level and sees advertisements.
    static Task<> ShowOpenAd();
};
