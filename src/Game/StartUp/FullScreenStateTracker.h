#pragma once

#include "Game/Frameworks/GameConfig/EGameState.h"
#include "Game/Prelude.h"
#include "Platform/Display.h"

/// Fits the frame rate to what the player is doing, and halves the resolution under a full-screen overlay.
class FullScreenStateTracker final : public Component {
public:
    static inline EGameState CurrentState = EGameState::OutOfGame;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStateChanged(EGameState state);
    void OnStateChanged(bool isCovered);

    std::optional<Platform::PixelSize> lastResolution;  ///< Only while the resolution is halved.
};
