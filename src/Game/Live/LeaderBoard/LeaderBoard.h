/*
 * Declares the single call that hooks the leaderboard into the game.
 */
#pragma once

namespace LeaderBoard {
void Register();
}
