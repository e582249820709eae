#pragma once

/// The template addresses of the gallery screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto PaintingRewardPanel = "UI/PaintingRewardPanel.prefab";
inline constexpr auto GalleryPanel = "UI/GalleryPanel.prefab";
inline constexpr auto GalleryRewardPanel = "UI/GalleryRewardPanel.prefab";

}  // namespace UI::Key
