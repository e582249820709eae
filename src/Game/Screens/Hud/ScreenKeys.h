#pragma once

/// The template addresses of the game screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto GamePanel = "UI/GamePanel.prefab";
inline constexpr auto TrickyRope_GamePanel = "UI/TrickyRope_GamePanel.prefab";

}  // namespace UI::Key
