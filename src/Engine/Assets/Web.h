#pragma once

#include "Engine/Tasks/Task.h"
#include "Platform/Http.h"

namespace Engine {

/// The body of the reply. Fails on a connection error, an error status, the time-out, or an offline device.
Task<std::string> HttpSend(Platform::HttpRequest request, Platform::Http* server);
/// The same for a GET from the web.
Task<std::string> HttpGet(std::string url, float timeoutSeconds);

}  // namespace Engine
