#pragma once

#include <map>
#include <string>
#include <string_view>

/// Everything that reads what comes from outside, by name. Each takes any bytes; it may refuse them with an exception,
/// and must do nothing worse. They need a running engine with the game's catalogue.
const std::map<std::string, void (*)(const std::string&)>& FuzzTargets();
