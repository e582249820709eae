#pragma once

/// The template addresses of the leaderboard screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto RankPanel = "UI/RankPanel.prefab";
inline constexpr auto PlayerNameEditPanel = "UI/PlayerNameEditPanel.prefab";

}  // namespace UI::Key
