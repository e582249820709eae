#pragma once

#include "Engine/Tasks/Task.h"

#include <string>

namespace Engine {

/// The body of an HTTP GET. Fails on a connection error, an error status, the time-out, or an offline device.
Task<std::string> HttpGet(std::string url, float timeoutSeconds);

}  // namespace Engine
