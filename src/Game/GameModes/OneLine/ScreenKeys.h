#pragma once

/// The template address of the mode's game screen; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto OneLine_GamePanel = "UI/OneLine_GamePanel.prefab";

}  // namespace UI::Key
