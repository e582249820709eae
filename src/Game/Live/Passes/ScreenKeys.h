/*
 * Compile-time names for the prefabs of the event pass, season pass and season mission screens, so
 * that code refers to a screen by an identifier and a misspelt one fails to compile instead of at
 * load time. Other headers reopen the same namespace, so a name added here must not clash with one
 * of theirs.
 */
#pragma once

/// The template addresses of the pass screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto EventPassEndPanel = "UI/EventPassEndPanel.prefab";
inline constexpr auto EventPassOfferPanel = "UI/EventPassOfferPanel.prefab";
inline constexpr auto EventPassPanel = "UI/EventPassPanel.prefab";
inline constexpr auto EventPassTutorialPanel = "UI/EventPassTutorialPanel.prefab";
inline constexpr auto SeasonPassPanel = "UI/SeasonPassPanel.prefab";
inline constexpr auto SeasonPassEndPanel = "UI/SeasonPassEndPanel.prefab";
inline constexpr auto SeasonPassOfferPanel = "UI/SeasonPassOfferPanel.prefab";
inline constexpr auto SeasonPassStartPanel = "UI/SeasonPassStartPanel.prefab";
inline constexpr auto SeasonMissionEndPanel = "UI/SeasonMissionEndPanel.prefab";
inline constexpr auto SeasonMissionTutPanel = "UI/SeasonMissionTutPanel.prefab";
inline constexpr auto SeasonMissionStartPanel = "UI/SeasonMissionStartPanel.prefab";
inline constexpr auto SeasonMissionOfferPanel = "UI/SeasonMissionOfferPanel.prefab";
inline constexpr auto SeasonMissionPanel = "UI/SeasonMissionPanel.prefab";

}  // namespace UI::Key
