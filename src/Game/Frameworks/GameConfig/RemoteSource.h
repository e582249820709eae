#pragma once

#include "Engine/Tasks/Task.h"

#include <map>
#include <string>

namespace Game::GameConfig {

/// All the remote values, by key, from the outside service's remote configuration source. Answers on a later frame;
/// fails when the source does, and when it has not answered within half a minute.
Engine::Task<std::map<std::string, std::string>> FetchRemoteValues();

}  // namespace Game::GameConfig
