#pragma once

#include <functional>
#include <string>

namespace Platform {

/// A request without a body.
struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    float timeoutSeconds;
    Method method = Method::Get;
};

struct HttpResponse {
    std::string body;
    std::string error;  ///< Empty on success. Never holds the address, which may carry a secret.
};

/// HTTP and HTTPS requests, with certificates checked.
class Http {
public:
    virtual ~Http() = default;

    /// Answers once, from a later `Poll`. A status of 400 or more is an error.
    virtual void Send(const HttpRequest& request, std::function<void(HttpResponse)> onDone) = 0;
    virtual void Poll() {}
    virtual bool IsBusy() const { return false; }
};

}  // namespace Platform
