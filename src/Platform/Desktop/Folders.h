#pragma once

#include "Platform/Host.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Platform {

/// "tormelk" below $XDG_DATA_HOME.
std::filesystem::path DefaultDataFolder();

/// Makes a host's outside services once its device knows its folders; `web` is the host's own.
using OutsideFactory = std::function<std::unique_ptr<OutsideServices>(Device& device, Http& web)>;

/// Gives `host`, whose device must exist, its folders and all that lives in them or needs no screen, and the outside
/// services that `outside` makes, the stand-ins when it is empty. Throws when another game is running on `dataFolder`.
void OpenFolders(Host& host, const std::filesystem::path& dataFolder, const OutsideFactory& outside = {});

}  // namespace Platform
