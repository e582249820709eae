/*
 * Holds the event names, name patterns, parameter keys and mode values of analytics as text
 * constants. A pattern with {0} or {1} has to be filled in before it can name an event, the
 * arguments taking their places by number. ResourceTracker takes its two event names and three of
 * its parameter keys from here. Each constant is a plain C string pointer, so == between two of
 * them compares addresses and not text.
 */
#pragma once

/// The words of analytics.
namespace TrackingEventKey {

// Event names.
inline constexpr auto AD_IMPRESSION = "ad_impression";
inline constexpr auto AD_REVENUE_SDK = "ad_revenue_sdk";
inline constexpr auto AD_OPEN_NATIVE_IMPRESSION = "zv_openad_native_revenue";
// Only the text reaches analytics: renaming a constant leaves the events as they were, while
// changing its text starts a different event.
inline constexpr auto ADCOUNTEVENT = "ads_reward";
inline constexpr auto INAPPPURCHASECOUNTEVENT = "item_purchase";
inline constexpr auto AD_LOCATION = "ads_location";
inline constexpr auto TrackSale_Open = "iap_sale_open";
inline constexpr auto TrackSale_Click = "iap_sale_click";
inline constexpr auto TrackSale_Success = "iap_sale_success";
inline constexpr auto TrackIAP = "iap_sdk";
inline constexpr auto SmartRaceOpenShowEndGame = "race_endgame_show";
inline constexpr auto SmartRaceOpenClickEndGame = "race_endgame_click";
inline constexpr auto SmartRacePopUpShow = "race_popup_show";
inline constexpr auto SmartRacePlayerJoin = "race_popup_join";
inline constexpr auto SmartRaceRaceFinish = "race_finish";
inline constexpr auto SmartRaceRewardClaim = "race_claim";
inline constexpr auto AdventureEndGameClick = "adventure_endgame_click";
inline constexpr auto AdventureEndGameShow = "adventure_endgame_show";
inline constexpr auto OpenTracking = "OpenTracking";
inline constexpr auto NotificationOpen = "NotificationOpen";
inline constexpr auto DailyChallengeFinish = "DailyChallengeFinish";
inline constexpr auto DailyChallengeStart = "DailyChallengeStart";
inline constexpr auto LuckySpinStart = "LuckySpinStart";
inline constexpr auto LuckySpinShow = "LuckySpinShow";
inline constexpr auto LuckySpinMoreSpin = "LuckySpinMoreSpin";
// Not to be confused with LEVEL_START, a pattern in capitals that gives "LEVEL_START_3" for 3.
inline constexpr auto LEVEL_START_ZV = "level_start";
inline constexpr auto LEVEL_START_ACTION = "StartAction";
// Has no {0}, unlike INAPP_PURCHASE and TRY_PURCHASE, so formatting it with an argument leaves it
// unchanged; a value can only be joined on behind it.
inline constexpr auto PURCHASE_CANCEL = "cancel_";
inline constexpr auto RATE_SHOW = "Rate_Show";
inline constexpr auto RATE_FINISH = "Rate_Finish";
inline constexpr auto RemoveAdInGame_Show = "RemoveAd_Button_InGame_Show";
inline constexpr auto RemoveAdInGame_Click = "RemoveAd_Button_InGame_Click";
inline constexpr auto RemoveAdInGame_Success = "RemoveAd_Button_InGame_Success";
inline constexpr auto RemoveAdNative_Show = "RemoveAd_Button_NativeAd_Show";
inline constexpr auto RemoveAdNative_Click = "RemoveAd_Button_NativeAd_Click";
inline constexpr auto RemoveAdNative_Success = "RemoveAd_Button_NativeAd_Success";
// ResourceTracker sends this for a net gain, and with amount 0 when a new level is created.
inline constexpr auto Resource_Earn = "resource_earn";
// The amount is sent without a sign, so the choice between this name and Resource_Earn alone tells
// the direction.
inline constexpr auto Resource_Spend = "resource_spend";

// Formats of event names.
inline constexpr auto AD_FINISH = "AD_FINISH_{0}";
inline constexpr auto AD_START = "AD_START_{0}";
// The numbers fix the order of the arguments: 3 and 1 give "EventMission_3_1".
inline constexpr auto EventPassClaimGift = "EventMission_{0}_{1}";
inline constexpr auto LevelStartABTest = "Level_Start_{0}_{1}";
// With 2 and 5 this gives "Challenge_2_5_start". ChallengeFinishPack differs only in its ending,
// so the same arguments give a matching pair.
inline constexpr auto ChallengeStartPack = "Challenge_{0}_{1}_start";
inline constexpr auto ChallengeFinishPack = "Challenge_{0}_{1}_finish";
inline constexpr auto GalleryRewardPicture = "GalleryRewardPicture_{0}";
inline constexpr auto GalleryRewardChapter = "GalleryRewardChapter_{0}";
inline constexpr auto SeasonPassClaimGift = "SeasonMission_{0}_{1}";
inline constexpr auto ModeEndSelecct = "ModeEnd_{0}";
inline constexpr auto STARTSALE_SHOW = "StartSale_Show_{0}";
inline constexpr auto STARTSALE_CLICKBUY = "StartSale_Click_{0}";
inline constexpr auto STARTSALE_SUCCESS = "StartSale_Success_{0}";
inline constexpr auto ALERTPOPUP_SHOW = "AlertAd_Show_{0}";
inline constexpr auto ALERTPOPUP_CLICKBUY = "AlertAd_Click_{0}";
inline constexpr auto ALERTPOPUP_SUCCESS = "AlertAd_Success_{0}";
inline constexpr auto USE_BOOSTER = "BOOSTER_{0}";
inline constexpr auto LEVEL_WIN = "LEVEL_WIN_{0}";
inline constexpr auto LEVEL_LOSE = "LEVEL_LOSE_{0}";
inline constexpr auto LEVEL_START = "LEVEL_START_{0}";
inline constexpr auto REPLAY_ROUND = "LEVEL_REPLAYROUND_{0}";
// With 12 and 2 this gives "LEVEL_WIN_ROUND_12_2", which also begins with the "LEVEL_WIN_" of
// LEVEL_WIN, so a search by that prefix finds both.
inline constexpr auto ROUND_FINISH = "LEVEL_WIN_ROUND_{0}_{1}";
inline constexpr auto INAPP_PURCHASE = "buy_{0}";
inline constexpr auto TRY_PURCHASE = "try_{0}";
// The x belongs to the text and the argument is the bare number: 3 gives "Endgame_Reward_Show_x3".
inline constexpr auto ENDGAME_REWARD_SHOW = "Endgame_Reward_Show_x{0}";
inline constexpr auto ENDGAME_REWARD_CLICK = "Endgame_Reward_Click_x{0}";
inline constexpr auto ENDGAME_REWARD_WATCHAD = "Endgame_Reward_WatchAd_x{0}";
inline constexpr auto RATE = "Rate_Level_{0}";

// Parameter keys.
inline constexpr auto ROUND = "ROUND";
// ResourceTracker spells out this key, the level key and the mode value as literals, so changing
// them here does not change its events.
inline constexpr auto TRACKING_MODE = "level_mode";
inline constexpr auto Level = "level";
inline constexpr auto LOSE_REASON = "reason";
// The same text as LOSE_REASON, so one event cannot carry both as separate parameters.
inline constexpr auto REASON = "reason";
inline constexpr auto ResourceAmount = "amount";
inline constexpr auto ResourceBalance = "balance";
inline constexpr auto ResourceName = "name";
inline constexpr auto PLATFORM_KEY = "ad_platform";
inline constexpr auto NETWORK_KEY = "ad_network";
inline constexpr auto UNIT_KEY = "ad_unit_name";
inline constexpr auto FORMAT_KEY = "ad_format";
inline constexpr auto PLACEMENT_KEY = "placement";
inline constexpr auto CURRENCY_KEY = "currency";
inline constexpr auto VALUE_KEY = "value";
inline constexpr auto PRODUCTID = "product_id";
inline constexpr auto DAY = "day";
inline constexpr auto COUNT = "count";
inline constexpr auto PRODUCT = "product";
inline constexpr auto ITEM = "item";

// Values of `TRACKING_MODE`.
inline constexpr auto TRACKING_LEVEL = "Tracking_Level";
// ResourceTracker sends "Tracking_Level" with each of its events, never this value.
inline constexpr auto TRACKING_LEVELROUND = "Tracking_Round";

}  // namespace TrackingEventKey
