#pragma once

#include <string>

/// Keys and addresses that differ between installations: assets/settings.json, overridden by a settings.json in the
/// data folder. Both are flat objects of texts. Never log a value.
namespace Settings {

/// Fails when neither file has the name, or one of them is malformed.
std::string Get(const std::string& name);

}  // namespace Settings
