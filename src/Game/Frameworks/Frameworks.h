#pragma once

#include "Game/Look/Theme.h"
#include "Game/Prelude.h"

namespace Frameworks {

/// The frame's templates, and the objects that it needs in each scene.
void Register();

/// What a scene needs to show screens and pooled objects: a camera, a screen manager and a spawner.
void PlaceStage(const std::string& scene, int screensOrder = Look::Order::Screens);

}  // namespace Frameworks
