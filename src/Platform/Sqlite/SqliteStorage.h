#pragma once

#include "Platform/Preferences.h"

#include <filesystem>

namespace Platform {

/// Opens or creates a preferences database. One that is damaged is renamed out of the way, never overwritten.
std::unique_ptr<PreferenceStorage> OpenSqliteStorage(const std::filesystem::path& file);

}  // namespace Platform
