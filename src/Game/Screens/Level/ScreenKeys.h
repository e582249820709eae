/*
 * Gathers the keys that tie the screens around a level to their templates. A screen is registered
 * under its key and later opened by the same key, so both sides should use the constant instead of
 * repeating the string.
 */
#pragma once

/// The template addresses of the screens around a level; each feature adds its own screens to `UI::Key`.
namespace UI::Key {

inline constexpr auto ObjectStuckPanel = "UI/ObjectStuckPanel.prefab";
inline constexpr auto SpecialObjectTutPanel = "UI/SpecialObjectTutPanel.prefab";
inline constexpr auto MoveBombTutPanel = "UI/MoveBombTutPanel.prefab";
inline constexpr auto BombTutPanel = "UI/BombTutPanel.prefab";
inline constexpr auto ScrewKeyTutPanel = "UI/ScrewKeyTutPanel.prefab";
inline constexpr auto ModeEndPanel = "UI/ModeEndPanel.prefab";
// This is one of the brief `RoundNotice` screens, like those for time out, level clear, challenge
// clear and extreme level; `LosePanel` is a separate key.
inline constexpr auto GameLosePanel = "UI/GameLosePanel.prefab";
inline constexpr auto BombLosePanel = "UI/BombLosePanel.prefab";
inline constexpr auto TimeOutPanel = "UI/TimeOutPanel.prefab";
inline constexpr auto LosePanel = "UI/LosePanel.prefab";
inline constexpr auto PausePanel = "UI/PausePanel.prefab";
inline constexpr auto TimeOfferPanel = "UI/TimeOfferPanel.prefab";
inline constexpr auto LevelClearPanel = "UI/LevelClearPanel.prefab";
inline constexpr auto ChallengeLevelClearPanel = "UI/ChallengeLevelClearPanel.prefab";
inline constexpr auto ExtremeLevelPanel = "UI/ExtremeLevelPanel.prefab";
// This and the next key belong to the two `PreLevelPanel` screens.
inline constexpr auto StageBanner = "UI/StageBanner.prefab";
inline constexpr auto StartGameSalePanel = "UI/StartGameSalePanel.prefab";
inline constexpr auto NormalModeRedirectPanel = "UI/NormalModeRedirectPanel.prefab";

}  // namespace UI::Key
