/*
 * Declares the registration step for mode data and the level controller.
 */
#pragma once

namespace Game::Flow {
void Register();
}
