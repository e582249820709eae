#pragma once

/// The template addresses of the shop, reward and offer screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto TicketExchangePanel = "UI/TicketExchangePanel.prefab";
inline constexpr auto QuickRewardViewPopUp = "UI/QuickRewardViewPopUp.prefab";
inline constexpr auto RewardPanel = "UI/RewardPanel.prefab";
inline constexpr auto IAPBonusRewardPanel = "UI/IAPBonusRewardPanel.prefab";
inline constexpr auto ShopPanel = "UI/ShopPanel.prefab";
inline constexpr auto MoreLifePanel = "UI/MoreLifePanel.prefab";
inline constexpr auto CoinOfferPanel = "UI/CoinOfferPanel.prefab";

}  // namespace UI::Key
