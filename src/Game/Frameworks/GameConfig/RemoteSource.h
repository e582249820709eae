#pragma once

#include "Engine/Tasks/Task.h"

#include <map>
#include <string>

namespace Game::GameConfig {

/// The remote values, a flat JSON object: from the web address "RemoteConfigAddress" of the settings or, without one,
/// from outside/remote-config.json in the data folder. Answers on a later frame; fails when offline or malformed.
Engine::Task<std::map<std::string, std::string>> FetchRemoteValues();

}  // namespace Game::GameConfig
