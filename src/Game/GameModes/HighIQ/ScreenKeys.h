#pragma once

/// The template address of the mode's game screen; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

/// Shares the template of `GamePanel`.
inline constexpr auto HighIQ_GamePanel = "UI/GamePanel.prefab";

}  // namespace UI::Key
