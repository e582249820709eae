#pragma once

#include <functional>
#include <string>

/// A web server on this machine that answers every GET alike. It is a process of its own, so the runs of a `Phone`
/// can reach it.
class Loopback {
public:
    /// Sends `body` after that many real seconds.
    explicit Loopback(const std::string& body, int delaySeconds = 0);
    Loopback(const Loopback&) = delete;
    ~Loopback();

    const std::string& Url() const { return url; }

private:
    std::string url;
    int process = 0;
};
