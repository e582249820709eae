#pragma once

/// The addresses of the scenes.
namespace SceneKey {

inline constexpr auto START = "Start_Scene";
inline constexpr auto LOADING = "Loading_Scene";
inline constexpr auto MENU = "MainScene";
inline constexpr auto GAME = "GameScene";

}  // namespace SceneKey
