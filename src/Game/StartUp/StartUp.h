#pragma once

namespace StartUp {

/// The objects that take the game through its three scenes, and those that watch the device from then on.
void Register();

}  // namespace StartUp
