#pragma once

#include <string>
#include <vector>

/// Switches the log on and keeps its lines while it lives; then switches the log off and sends it back to the standard
/// error stream. A game that has yet to start reads the preference "EnableLog" at its start, so set that as well.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog();

    const std::vector<std::string>& Lines() const { return lines; }
    /// The lines, each ended by a line break.
    std::string Text() const;
    void Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
};
