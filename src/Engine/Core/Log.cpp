/*
 * Prints status lines while logging is on, through the sink if one is set, and keeps reported
 * errors until they are taken.
 */
#include "Engine/Core/Log.h"

#include <utility>

namespace Engine {
namespace {
constexpr std::size_t MaxKeptErrors = 200;

bool logEnabled = false;
std::function<void(const std::string&)> logSink;
std::vector<std::string> errors;
}  // namespace

void Log::SetEnabled(bool enabled) {
    logEnabled = enabled;
}

void Log::SetSink(std::function<void(const std::string&)> sink) {
    logSink = std::move(sink);
}

void Log::Write(const std::string& line) {
    if (!logEnabled) {
        return;
    }
    if (logSink) {
        logSink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void Errors::Report(std::string message) {
    Log::Info("error: {}", message);
    // Runs whether or not logging is on. With 200 errors waiting, a further one is passed to the
    // log alone until `Take` empties the list.
    if (errors.size() < MaxKeptErrors) {
        errors.push_back(std::move(message));
    }
}

std::vector<std::string> Errors::Take() {
    return std::exchange(errors, {});
}

}  // namespace Engine
