#pragma once

/// The template addresses of the booster screens; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto Hammer_BoosterPanel = "UI/Booster/Hammer_BoosterPanel.prefab";
inline constexpr auto UnlockHole_BoosterPanel = "UI/Booster/UnlockHole_BoosterPanel.prefab";
inline constexpr auto Unscrew_BoosterPanel = "UI/Booster/Unscrew_BoosterPanel.prefab";
inline constexpr auto Undo_BoosterPanel = "UI/Booster/Undo_BoosterPanel.prefab";
/// Shares the template of `UnlockHole_BoosterPanel`.
inline constexpr auto TimeOffer_BoosterPanel = "UI/Booster/UnlockHole_BoosterPanel.prefab";
inline constexpr auto BoosterPanel = "UI/BoosterPanel.prefab";
inline constexpr auto AdventureReplayBoosterPanel = "UI/AdventureReplayBoosterPanel.prefab";
inline constexpr auto ReplayBoosterPanel = "UI/Replay_BoosterPanel.prefab";
inline constexpr auto Time_BoosterPanel = "UI/Time_BoosterPanel.prefab";
inline constexpr auto UnscrewPanel = "UI/UnscrewPanel.prefab";
inline constexpr auto HammerPanel = "UI/HammerPanel.prefab";

}  // namespace UI::Key
