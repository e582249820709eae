/*
 * Listens for changes of game state and of full-screen cover, and turns both into a frame rate
 * request. Cover also halves the resolution until it is lifted.
 */
#include "Game/StartUp/FullScreenStateTracker.h"

#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/StartUp/FrameRateHandler.h"
#include "Platform/Host.h"

namespace {

void SetFrameRateOf(EGameState state) {
    // Indexed by the state's number, so the order has to match `EGameState`.
    constexpr std::array Keys{"MenuFrameRate", "InGameFrameRate", "PauseFrameRate"};
    FrameRateHandler::Request(ConfigValue(Keys.at(static_cast<int>(state))).GetInt());
}

}  // namespace

void FullScreenStateTracker::OnEnable() {
    Messenger::AddListener<EventKey::OnGameStateChanged>(this, &FullScreenStateTracker::OnGameStateChanged);
    Messenger::AddListener<EventKey::OnFullScreenUIStateChanged>(this, &FullScreenStateTracker::OnStateChanged);
    OnGameStateChanged(EGameState::OutOfGame);
}

void FullScreenStateTracker::OnDisable() {
    Messenger::RemoveListeners(this);
    // Brings back the full resolution if this is disabled while covered.
    OnStateChanged(false);
}

void FullScreenStateTracker::OnGameStateChanged(EGameState state) {
    CurrentState = state;
    SetFrameRateOf(state);
}

void FullScreenStateTracker::OnStateChanged(bool isCovered) {
    // `CurrentState` is left alone under cover, so uncovering finds the rate to return to.
    SetFrameRateOf(isCovered ? EGameState::Paused : CurrentState);
    // A repeated cover message must not halve again: 1080x1920 becomes 540x960 and stays there.
    if (isCovered && !lastResolution) {
        lastResolution = Platform::Screen().Resolution();
        Platform::Screen().SetResolution({lastResolution->width / 2, lastResolution->height / 2});
    } else if (!isCovered && lastResolution) {
        Platform::Screen().SetResolution(*std::exchange(lastResolution, std::nullopt));
    }
}
