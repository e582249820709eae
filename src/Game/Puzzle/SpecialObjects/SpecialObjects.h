/*
 * Declares the call that makes the special objects' templates available.
 */
#pragma once

namespace SpecialObjects {
void Register();
}
