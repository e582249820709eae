#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// Status lines, written only while switched on.
namespace Log {
void SetEnabled(bool enabled);
/// Sends the lines somewhere other than the standard error stream.
void SetSink(std::function<void(const std::string&)> sink);
void Write(const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(fmt::format(format, std::forward<Args>(args)...));
}
}  // namespace Log

/// Failures that reached nobody who could handle them. A healthy run leaves this list empty.
namespace Errors {
void Report(std::string message);
/// The errors since the last call.
std::vector<std::string> Take();
}  // namespace Errors

/// Ends a task whose wait was cancelled. Not a std::exception, so that handlers of failures let it pass.
struct Cancelled {};

/// Throws a std::runtime_error with a formatted message.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `action`; its failure goes to the error list instead of the caller.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (const std::exception& failure) {
        Errors::Report(failure.what());
    } catch (const Cancelled&) {
    }
}

}  // namespace Engine
