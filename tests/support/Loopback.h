#pragma once

#include <functional>
#include <string>

/// A web server on this machine. It is a process of its own, so the runs of a `Phone`
/// can reach it.
class Loopback {
public:
    /// Answers each request, such as "GET /a%20b", with what `reply` makes of it.
    explicit Loopback(const std::function<std::string(const std::string& request)>& reply);
    /// Sends `body` to everyone, after that many real seconds.
    explicit Loopback(const std::string& body, int delaySeconds = 0);
    Loopback(const Loopback&) = delete;
    ~Loopback();

    const std::string& Url() const { return url; }

private:
    std::string url;
    int process = 0;
};
