#pragma once

/// The template address of the daily gift screen; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto DailyGiftPanel = "UI/DailyGiftPanel.prefab";

}  // namespace UI::Key
