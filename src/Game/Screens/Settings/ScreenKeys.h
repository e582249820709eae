#pragma once

/// The template address of the settings screen; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto SettingPanel = "UI/SettingPanel.prefab";

}  // namespace UI::Key
