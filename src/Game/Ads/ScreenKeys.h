#pragma once

/// The template address of the advertisement screen; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto ForceAdNoticePanel = "UI/ForceAdNoticePanel.prefab";

}  // namespace UI::Key
