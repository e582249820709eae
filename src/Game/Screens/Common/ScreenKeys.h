#pragma once

/// The template addresses of the notice screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto PreATTPanel = "UI/PreATTPanel.prefab";
inline constexpr auto MessagePanel = "UI/MessagePanel.prefab";
inline constexpr auto NoticePopUp = "UI/NoticePopUp.prefab";
inline constexpr auto QuickNoticePopUp = "UI/QuickNoticePopUp.prefab";

}  // namespace UI::Key
