#pragma once

#include "Game/Prelude.h"

namespace Game::Level {
class LevelZone;
}

namespace Game::Adventure {

/// Moves the camera from zone to zone by swipes. The map follows the finger.
class ScreenMoveHandler final : public Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

private:
    using Cell = std::pair<int, int>;  ///< Column and row.

    void BuildGrid();
    /// `swipe` is in fractions of the screen.
    void Swipe(Vec2 swipe);
    Task<> GlideTo(Ref<Level::LevelZone> zone);

    bool active = false;
    std::optional<Vec2> startPoint;  ///< In pixels, while a press on the board may become a swipe.
    std::map<Cell, Ref<Level::LevelZone>> matrix;
    Cell current;
    CancellationSource gliding;
};

}  // namespace Game::Adventure
