#pragma once

/// The template addresses of the store screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto StorePanel = "UI/StorePanel.prefab";
inline constexpr auto RemoveAdOfferPanel = "UI/RemoveAdOfferPanel.prefab";
inline constexpr auto RemoveBannerAdPanel = "UI/RemoveBannerAdPanel.prefab";

}  // namespace UI::Key
