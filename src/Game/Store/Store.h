/*
 * Declares the call that adds the shop to the game.
 */
#pragma once

namespace Store {

void Register();

}
