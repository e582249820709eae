#pragma once

namespace Game::Level {

/// The templates of the board and its pieces, the main mode's level assets, and the board's camera and backdrop.
void Register();

}  // namespace Game::Level
