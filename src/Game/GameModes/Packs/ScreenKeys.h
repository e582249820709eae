#pragma once

/// The template addresses of the challenge pack screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto ChallengeModePanel = "UI/ChallengeModePanel.prefab";
inline constexpr auto ChallengeEndGamePanel = "UI/ChallengeEndGamePanel.prefab";

}  // namespace UI::Key
