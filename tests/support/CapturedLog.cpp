/*
 * Collects the lines of the engine's log in memory for as long as the object exists.
 */
#include "support/CapturedLog.h"

#include "Engine/Core/Log.h"

CapturedLog::CapturedLog() {
    Engine::Log::SetEnabled(true);
    // The sink holds a pointer to this object, so the destructor has to replace it before the
    // lines are gone.
    Engine::Log::SetSink([this](const std::string& line) { lines.push_back(line); });
}

CapturedLog::~CapturedLog() {
    Engine::Log::SetSink({});
    Engine::Log::SetEnabled(false);
}

std::string CapturedLog::Text() const {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}
