#pragma once

/// The template address of the gift code screen; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto RedeemGiftCodePanel = "UI/RedeemGiftCodePanel.prefab";

}  // namespace UI::Key
