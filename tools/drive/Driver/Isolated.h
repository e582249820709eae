#pragma once

#include <functional>
#include <string>

namespace Drive {

/// Runs `work` in a copy of this process and gives what it returned, so that a game can be played on from the same
/// moment any number of times. Its failure is thrown here.
std::string Isolated(const std::function<std::string()>& work);

}  // namespace Drive
