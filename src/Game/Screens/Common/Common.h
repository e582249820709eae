/*
 * Declares the call that registers the shared notice screens.
 */
#pragma once

namespace Screens::Common {
void Register();
}
