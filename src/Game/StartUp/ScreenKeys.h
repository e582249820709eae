#pragma once

/// The template address of the start-up screen; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto InternetPanel = "UI/InternetPanel.prefab";

}  // namespace UI::Key
