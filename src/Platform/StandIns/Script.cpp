#include "Platform/StandIns/Script.h"

#include <fstream>

namespace Platform::StandIns {

bool Script::Refresh() {
    std::ifstream stream(file);
    std::string current(std::istreambuf_iterator<char>(stream), {});
    if (current == text) {
        return false;
    }
    text = std::move(current);
    const auto parsed = text.empty() ? nlohmann::json::object() : nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) {
        throw std::runtime_error(file.string() + " must hold one JSON object");
    }
    entries = parsed;
    turns.clear();
    return true;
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
