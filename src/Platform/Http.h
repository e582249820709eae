#pragma once

#include <functional>
#include <string>

namespace Platform {

struct HttpResponse {
    std::string body;
    std::string error;  ///< Empty on success. Never holds the address, which may carry a secret.
};

/// HTTP and HTTPS GET requests, with certificates checked.
class Http {
public:
    virtual ~Http() = default;

    /// Answers once, from a later `Poll`. A status of 400 or more is an error.
    virtual void Get(const std::string& url, float timeoutSeconds, std::function<void(HttpResponse)> onDone) = 0;
    virtual void Poll() = 0;
    virtual bool IsBusy() const = 0;
};

}  // namespace Platform
