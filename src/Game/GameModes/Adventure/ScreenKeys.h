#pragma once

/// The template addresses of the adventure screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto AdventureKeyPanel = "UI/AdventureKeyPanel.prefab";
inline constexpr auto AdventureMapPreviewPanel = "UI/AdventureMapPreviewPanel.prefab";
inline constexpr auto AdventureModePanel = "UI/AdventureModePanel.prefab";
inline constexpr auto Adventure_GamePanel = "UI/Adventure_GamePanel.prefab";
inline constexpr auto AdventureNewLevelPanel = "UI/AdventureNewLevelPanel.prefab";
inline constexpr auto AdventureEndGamePanel = "UI/AdventureEndGamePanel.prefab";
inline constexpr auto Adventure_LosePanel = "UI/Adventure_LosePanel.prefab";

}  // namespace UI::Key
