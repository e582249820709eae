/*
 * Declares the one call that registers the economy's screens and helpers.
 */
#pragma once

namespace Economy {
void Register();
}
