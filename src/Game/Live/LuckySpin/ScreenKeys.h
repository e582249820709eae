#pragma once

/// The template addresses of the lucky spin screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto LuckySpinPanel = "UI/LuckySpinPanel.prefab";
inline constexpr auto LuckyGiftPanel = "UI/LuckyGiftPanel.prefab";

}  // namespace UI::Key
