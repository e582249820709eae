#pragma once

#include "Engine/Animation/ParticleSystem.h"

namespace BoardEffects {

/// Bits of those colours that burst out as far as about `reach` world units, tumble and fall.
Engine::ParticleSystem::Settings Chips(std::vector<Engine::Color> colors, int count, float reach);
/// Soft clouds that swell to about `reach` world units and fade.
Engine::ParticleSystem::Settings Puff(std::vector<Engine::Color> colors, int count, float reach);

/// The pooled effects of blocks, bolts and holes, and the token of a collected block.
void Register();

}  // namespace BoardEffects
