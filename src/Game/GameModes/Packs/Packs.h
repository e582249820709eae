#pragma once

/// What the modes that are played in packs share: their list and their win screen.
namespace Packs {

void Register();

}  // namespace Packs
