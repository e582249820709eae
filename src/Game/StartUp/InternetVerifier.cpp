/*
 * Decides when to hold the player on the offline screen: at start-up, on request, and in a
 * repeated check that lives across scenes. The start-up wait also influences that check through
 * `RecheckInternet`.
 */
#include "Game/StartUp/InternetVerifier.h"

#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/StartUp/InternetPanel.h"
#include "Game/StartUp/ScreenKeys.h"
#include "Platform/Host.h"

namespace {

constexpr float CheckIntervalSeconds = 3;
constexpr float RetryDelaySeconds = 0.5f;

bool IsNetworkRequired() {
    return ConfigValue("InternetChecker", "FALSE").GetBool();
}

Task<> ShowOfflineScreen(bool canClose) {
    const Ref<InternetPanel> panel = co_await UI::PanelManager::Open<InternetPanel>(UI::Key::InternetPanel, canClose);
    co_await panel->WaitForClose();
}

}  // namespace

bool InternetVerifier::IsInternetAvailable() {
    return debug ? isConnected : Platform::ThisDevice().online;
}

Task<> InternetVerifier::WaitForInternet() {
    if (!IsInternetAvailable() && !IsNetworkRequired()) {
        // Starting offline where no network is required is accepted, and a verifier started later
        // then sets up no repeated check.
        RecheckInternet = false;
        co_return;
    }
    while (!IsInternetAvailable()) {
        co_await ShowOfflineScreen(false);
        co_await Delay(RetryDelaySeconds);
    }
}

Task<bool> InternetVerifier::CheckInternetAndShowMessage() {
    if (IsInternetAvailable()) {
        co_return true;
    }
    co_await ShowOfflineScreen(true);
    // The answer is false even if the connection came back while the screen was open.
    co_return false;
}

void InternetVerifier::OnStart() {
    // A later scene may bring its own copy; the first one stays.
    if (Instance) {
        Root().Destroy();
        return;
    }
    Instance = this;
    Scenes::KeepAcrossScenes(Root());
    if (RecheckInternet || IsNetworkRequired()) {
        checking.Repeat(CheckIntervalSeconds, [this] { Check().Forget(); });
    }
}

Task<> InternetVerifier::Check() {
    // The screen can outlast the 3 second interval, and the flag keeps later checks from opening a
    // second one.
    if (isChecking || IsInternetAvailable()) {
        co_return;
    }
    const ScopeGuard shown = ScopeGuard::Raise(isChecking);
    co_await ShowOfflineScreen(false);
}
