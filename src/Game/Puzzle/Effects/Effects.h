/*
 * Declares the call that makes the effects known by address.
 */
#pragma once

namespace Effects {
void Register();
}
