#pragma once

#include "Game/Prelude.h"

namespace Frameworks {

/// The frame's templates, and the objects that it needs in each scene.
void Register();

/// What a scene needs to show screens and pooled objects: a camera, a screen manager and a spawner.
void PlaceStage(const std::string& scene);

}  // namespace Frameworks
