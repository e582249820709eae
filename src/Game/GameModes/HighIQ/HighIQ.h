#pragma once

/// Small, tight boards under the main mode's rules, shown without the wooden board.
namespace Game::HighIQ {

void Register();

}  // namespace Game::HighIQ
