#pragma once

namespace Game::Adventure {

void Register();

}  // namespace Game::Adventure
