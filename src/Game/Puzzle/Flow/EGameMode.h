#pragma once

namespace Game {
/// The names are part of asset addresses and of the saved play data.
enum class EGameMode { Normal, DailyChallenge, ReradAro, OneLine, TrickyRope, ScrewColor, Adventure, HighIQ };
}  // namespace Game
