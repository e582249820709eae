#pragma once

/// The template address of the home screen; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto HomePanel = "UI/HomePanel.prefab";

}  // namespace UI::Key
