#pragma once

/// Where the game is put together.
namespace Game::App {

/// Fills the catalogue of addresses and the three scenes.
void Register();
/// Registers everything and begins with the start scene. The engine must be running.
void Start();

}  // namespace Game::App
