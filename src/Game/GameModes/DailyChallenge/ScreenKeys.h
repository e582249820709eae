#pragma once

/// The template addresses of the daily challenge screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto DailyChallengeGamePanel = "UI/DailyChallengeGamePanel.prefab";
inline constexpr auto DailyChallengeEndGamePanel = "UI/DailyChallengeEndGamePanel.prefab";
inline constexpr auto DailyChallengeGameTutPanel = "UI/DailyChallengeGameTutPanel.prefab";
inline constexpr auto DailyChallengePanel = "UI/DailyChallengePanel.prefab";

}  // namespace UI::Key
