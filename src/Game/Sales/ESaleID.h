/*
 * Gives sales, banners and banner lists one shared set of ids, and names the places where they
 * show. The ids before SaleHomeList1 count up from 0 in order and the lists count up from 1000, so
 * an id inserted in the middle of either run would renumber those after it, which saves hold.
 * Banner addresses are built from the names in both enums, so a rename also changes where a
 * template is looked up.
 */
#pragma once

#include "Game/Frameworks/Utilities/Enum.h"

/// Sales and banners, and from 1000 on lists of banners. Saves hold both the numbers and the names.
enum class ESaleID { None, ID_Original_RemoveAd, ID_Sale_RemoveAdPack1, ID_Sale_RemoveAdPack2, ID_Original_VipTicketStarterPack, ID_Original_VipTicketNextPack, ID_Original_VipTicketExtraPack, ID_Original_VipTicketMegaPack, ID_Sale_VipPass1, ID_Sale_VipPass2, ID_Sale_VipPass3, ID_Original_VipTicket_SeasonPack, ID_HotDeal_HotDeal1, ID_Ad_NativeAd, ID_Original_VipTicketPack1, ID_FlashSale_FlashSale1, ID_FlashSale_FlashSale2, ID_Original_TicketShop, ID_Original_NoTimeLimit, ID_Original_VipTicketStartLevelPack, ID_StartInGame_NoTimeLimit, ID_StartInGame_RemoveAd, ID_StartInGame_TicketSeasonPack, ID_StartInGame_TicketStarterPack, ID_StartInGame_TicketStartLevelPack, ID_Original_Sale, ID_HotDeal_HotDeal2, ID_Original_VipTicketPack2, ID_Original_VipTicketPack3, ID_Original_VipTicketPack4, ID_Original_NoTimeLimitExtra, ID_FlashSale_FlashSale3, ID_BlackFriday_Pack1, ID_BlackFriday_Pack2, ID_BlackFriday_Pack3, ID_ThanksGiving_Pack1, ID_ThanksGiving_Pack2, ID_ThanksGiving_Pack3, ID_Christmas_Pack1, ID_Christmas_Pack2, ID_Christmas_Pack3, ID_NewYear_Pack1, ID_NewYear_Pack2, ID_NewYear_Pack3, ID_Starter_Pack, ID_Starter_Extra_Pack, ID_Lose_Offer_Pack, ID_VipTicket_Next_Pack, ID_Lose_Offer_Pack1, ID_Lose_Offer_Pack2, ID_Lose_Offer_Pack3, ID_SaleHome1, ID_SaleHome2, ID_SaleHome3, ID_SaleHome, SaleHomeList1 = 1000, SaleHomeList2, SaleHomeList3, HotDealList1, HotDealList2, FlashSaleList1, FlashSaleList2, SaleInGameList1, SaleStartGameList1, SaleTopInGameList1 };

// Must equal the value of SaleHomeList1, where the numbering jumps.
template <>
inline constexpr int EnumFarStart<ESaleID> = 1000;

/// Where a sale's banner is shown.
enum class ESalePlace { None = -1, Home, ShopTicketPage, StartInGame, ForceAdPopUp, RemoveAdOffer, SaleInGame, BelowPopUp, SaleTopInGame, SaleIconHome, Shop };
