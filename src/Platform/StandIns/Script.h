#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>

namespace Platform::StandIns {

/// outside/script.json: how the stand-ins are to answer. docs/outside.md describes it.
class Script {
public:
    struct Cue {
        std::string outcome = "ok";
        double delaySeconds = 0;
    };

    explicit Script(std::filesystem::path scriptFile) : file(std::move(scriptFile)) {}

    /// Reads the file, and says whether it has changed. Throws once for each version that is malformed, or that holds
    /// a number past what the stand-ins can use, and keeps the version before.
    bool Refresh();
    /// The cue for the next request of that name.
    Cue Next(const std::string& request);

    template <class T>
    T Value(const std::string& name, T fallback) const {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // Only a number whose range `Refresh` holds it to can be converted safely.
            RequireRange(name);
        }
        return entries.value(name, fallback);
    }

private:
    static void RequireRange(const std::string& name);

    std::filesystem::path file;
    std::string text;
    nlohmann::json entries = nlohmann::json::object();
    std::map<std::string, std::size_t> turns;
};

}  // namespace Platform::StandIns
