#pragma once

namespace Sales {

/// Whether the player is past the first levels, in which nothing is offered unasked.
bool HaveBegun();
void Register();

}  // namespace Sales
