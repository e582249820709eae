#pragma once

#include "Platform/Host.h"

#include <filesystem>

namespace Platform {

/// "tormelk" below $XDG_DATA_HOME.
std::filesystem::path DefaultDataFolder();

/// Gives `host`, whose device must exist, its folders and all that lives in them or needs no screen.
/// Throws when another game is running on `dataFolder`.
void OpenFolders(Host& host, const std::filesystem::path& dataFolder);

}  // namespace Platform
