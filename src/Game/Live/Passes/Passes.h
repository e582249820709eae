#pragma once

namespace Passes {

/// The screens of the three passes, and their handlers in the home scene.
void Register();

}  // namespace Passes
