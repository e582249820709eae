#pragma once

/// The template address of the mode's game screen; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto ScrewColor_GamePanel = "UI/ScrewColor_GamePanel.prefab";

}  // namespace UI::Key
