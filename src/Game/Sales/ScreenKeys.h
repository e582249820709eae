#pragma once

/// The template addresses of the sale screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto ChainOfferPanel = "UI/Halloween/ChainOfferPanel.prefab";
inline constexpr auto SalePanel = "UI/SalePanel.prefab";
inline constexpr auto HomeSalePanel = "UI/HomeSalePanel.prefab";
inline constexpr auto SpringSalePanel = "UI/SpringSalePanel.prefab";
inline constexpr auto Vip1SalePanel = "UI/Vip1SalePanel.prefab";
inline constexpr auto Vip2SalePanel = "UI/Vip2SalePanel.prefab";
inline constexpr auto AppOpenSalePanel = "UI/AppOpenSalePanel.prefab";

}  // namespace UI::Key
