#pragma once

#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Prelude.h"

/// What the player looks at during start-up. It outlives the change of scene and removes itself.
class LoadingScreen final : public Component {
public:
    static constexpr auto Address = "LoadingScreen";
    static constexpr auto LOADING = "Loading ";

    static inline Ref<LoadingScreen> Instance;

    static Task<Ref<LoadingScreen>> Create();
    void Layout();

    void Show() { Root().SetActive(true); }
    /// Plays the closing animation, which ends in `Deactive`.
    void Hide();
    void Deactive() { Root().Destroy(); }
    void SetProgress(float progress);
    /// Replaces the bar with a card that says that the game cannot start, and why.
    void ShowFailure(std::string_view reason);

    void OnStart() override;

private:
    Ref<Engine::Image> progressBar;
    Ref<Engine::Label> progressText;
    Ref<Object> progressView;
    Ref<Object> failureView;
    Ref<Engine::Label> failureText;
};
