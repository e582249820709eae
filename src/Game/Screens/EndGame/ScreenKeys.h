#pragma once

/// The template addresses of the end screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto RatePanel = "UI/RatePanel.prefab";
inline constexpr auto EndGamePanel = "UI/EndGamePanel.prefab";

}  // namespace UI::Key
