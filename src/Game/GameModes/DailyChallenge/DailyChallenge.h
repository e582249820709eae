#pragma once

namespace Game::DailyChallenge {

/// The mode with one puzzle for each day of the month: its calendar, controller, screens and levels.
void Register();

}  // namespace Game::DailyChallenge
