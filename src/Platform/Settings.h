#pragma once

#include "Platform/Device.h"

#include <map>
#include <string>

namespace Platform {

/// Keys and addresses that differ between installations: settings.json in the asset folder, overridden name by name by
/// a settings.json in the data folder. Both are flat JSON objects of texts. Never log a value: some are secrets.
using Settings = std::map<std::string, std::string>;

/// Throws when a file cannot be read or is not an object of texts; the message names the file, never its text.
Settings ReadSettings(const Device& device);

/// The value of `name`; throws when neither file has it.
std::string ReadSetting(const Device& device, const std::string& name);

}  // namespace Platform
