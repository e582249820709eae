#pragma once

namespace Game::OneLine {

/// The mode in which a figure is drawn in one stroke: its controller, HUD and levels.
void Register();

}  // namespace Game::OneLine
