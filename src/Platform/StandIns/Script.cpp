#include "Platform/StandIns/Script.h"

#include "Platform/Json.h"

#include <fmt/format.h>

#include <fstream>

namespace Platform::StandIns {
namespace {

struct Range {
    double lowest, highest;
};

/// The settings that are numbers, and what the stand-ins can use of each.
const std::map<std::string, Range, std::less<>> NumberSettings{
    {"memory", {0, 1 << 24}},      // megabytes, up to 16 TB
    {"lowMemory", {0, 100}},       // warnings sent at once
    {"analytics.status", {0, 7}},  // the dependency check's answers
};
/// A cue's delay, in seconds: a day is longer than any test waits.
constexpr Range DelaySeconds{0, 86'400};

/// A value of another kind fails where it is read, as a cue that is not an outcome does.
void RequireInRange(const nlohmann::json& value, const std::string& what, Range range, const std::string& file) {
    if (value.is_number() && !(value.get<double>() >= range.lowest && value.get<double>() <= range.highest)) {
        throw std::runtime_error(
            fmt::format("{}: {} must be a number from {} to {}", file, what, range.lowest, range.highest));
    }
}

/// Every number that the stand-ins use is within what they can use.
void RequireUsable(const nlohmann::json& entries, const std::string& file) {
    for (const auto& [name, value] : entries.items()) {
        if (const auto range = NumberSettings.find(name); range != NumberSettings.end()) {
            RequireInRange(value, fmt::format("\"{}\"", name), range->second, file);
        }
        for (const nlohmann::json& cue : value.is_array() ? value : nlohmann::json::array({value})) {
            if (cue.is_object() && cue.contains("delay")) {
                RequireInRange(cue["delay"], fmt::format("the delay of \"{}\"", name), DelaySeconds, file);
            }
        }
    }
}

}  // namespace

bool Script::Refresh() {
    std::ifstream stream(file);
    std::string current(std::istreambuf_iterator<char>(stream), {});
    if (current == text) {
        return false;
    }
    text = std::move(current);
    const auto parsed = text.empty() ? nlohmann::json::object() : ReadJson<nlohmann::json>(text, file.string());
    if (!parsed.is_object()) {
        throw std::runtime_error(file.string() + " must hold one JSON object");
    }
    RequireUsable(parsed, file.string());
    entries = parsed;
    turns.clear();
    return true;
}

void Script::RequireRange(const std::string& name) {
    if (!NumberSettings.contains(name)) {
        throw std::logic_error(fmt::format("The script's number \"{}\" has no range", name));
    }
}

Script::Cue Script::Next(const std::string& request) {
    nlohmann::json cue = entries.value(request, nlohmann::json());
    if (cue.is_array() && !cue.empty()) {
        cue = nlohmann::json(cue[std::min(turns[request]++, cue.size() - 1)]);
    }
    if (cue.is_string()) {
        return {cue.get<std::string>()};
    }
    return cue.is_object() ? Cue{cue.value("outcome", Cue{}.outcome), cue.value("delay", 0.0)} : Cue{};
}

}  // namespace Platform::StandIns
