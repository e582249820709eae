/*
 * Turns a request that answers through a callback into a task that ends with the reply's body or
 * fails with its error.
 */
#include "Engine/Assets/Web.h"

#include "Engine/Tasks/Wait.h"
#include "Platform/Host.h"

namespace Engine {

Task<std::string> HttpGet(std::string url, float timeoutSeconds) {
    return HttpSend({std::move(url), timeoutSeconds}, Platform::Host::Current().http.get());
}

Task<std::string> HttpSend(Platform::HttpRequest request, Platform::Http* server) {
    // Shared with the callback, because an answer may arrive after the wait has timed out and this
    // coroutine's locals are gone.
    const auto response = std::make_shared<std::optional<Platform::HttpResponse>>();
    if (Platform::ThisDevice().online) {
        server->Send(request, [response](Platform::HttpResponse answer) { *response = std::move(answer); });
    } else {
        *response = {.error = "The device is offline"};
    }
    // The frame clock counts too: under a stepped clock it is the one that the game lives by.
    const double deadline = Time::Now(Clock::Unscaled) + request.timeoutSeconds;
    co_await WaitUntil([&] { return response->has_value() || Time::HasReached(deadline, Clock::Unscaled); });
    // Still empty here means that the deadline passed, so a time-out takes the same failure path
    // as an error from the server or an offline device.
    const Platform::HttpResponse answer = response->value_or(Platform::HttpResponse{.error = "Timeout was reached"});
    if (!answer.error.empty()) {
        Fail("The web request failed: {}", answer.error);
    }
    co_return answer.body;
}

}  // namespace Engine
