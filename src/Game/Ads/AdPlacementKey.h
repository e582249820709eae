#pragma once

/// The places from which a rewarded advertisement is asked for.
namespace AdPlacementKey {
inline constexpr auto DailyChallenge = "daily_challenge";
inline constexpr auto SkipRound = "skip_round_ad";
inline constexpr auto SmartRaceBonusReward = "smartrace_bonusreward";
inline constexpr auto MultiplyRewardEndGameX2 = "x2_reward";
inline constexpr auto MultiplyRewardEndGameX3 = "x3_reward";
inline constexpr auto BonusRewardDailyGift = "popup_dailygift_bonusreward";
inline constexpr auto MoreSpin = "lucky_spin";
}  // namespace AdPlacementKey
