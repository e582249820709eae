/*
 * Registers the advertising views, so that panels and scenes can find them.
 */
#pragma once

namespace Ads {

void Register();

}
