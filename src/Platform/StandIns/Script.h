#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace Platform::StandIns {

/// outside/script.json: how the stand-ins are to answer. docs/outside.md describes it.
class Script {
public:
    struct Cue {
        std::string outcome = "ok";
        double delaySeconds = 0;
    };

    explicit Script(std::filesystem::path scriptFile) : file(std::move(scriptFile)) {}

    /// Reads the file, and says whether it has changed. Throws once for each version that is malformed.
    bool Refresh();
    /// The cue for the next request of that name.
    Cue Next(const std::string& request);

    template <class T>
    T Value(const std::string& name, T fallback) const {
        return entries.value(name, fallback);
    }

private:
    std::filesystem::path file;
    std::string text;
    nlohmann::json entries = nlohmann::json::object();
    std::map<std::string, std::size_t> turns;
};

}  // namespace Platform::StandIns
