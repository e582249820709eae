#pragma once

/// The mode in which every bolt is moved into a nut of its own colour.
namespace Game::ScrewColor {

void Register();

}  // namespace Game::ScrewColor
