/*
 * Declares the one call that registers the tracking components with their scenes.
 */
#pragma once

namespace Trackers {

void Register();

}
