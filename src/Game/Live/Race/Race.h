#pragma once

namespace Race {

/// The race's screens, and its handler in the home scene.
void Register();

}  // namespace Race
