/*
 * Declares the one call that registers the developer's tools.
 */
#pragma once

namespace Developer {

void Register();

}
