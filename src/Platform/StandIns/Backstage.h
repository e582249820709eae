#pragma once

#include "Platform/Device.h"
#include "Platform/Presenter.h"
#include "Platform/StandIns/Script.h"

#include <list>

namespace Platform::StandIns {

using Json = nlohmann::ordered_json;

/// What all stand-ins share: their folder, the script, the journal, the screen, and a way to answer later.
class Backstage {
public:
    static constexpr auto Ok = "ok";
    static constexpr auto Offline = "offline";

    explicit Backstage(Device& thisDevice);

    void Poll();

    /// Runs `action` from the first `Poll` after that much time on the device's clock.
    void Later(std::function<void()> action, double seconds = 0);
    /// Calls `answer` later with the scripted outcome of the request, or with `Offline`; for "never", not at all.
    void Answer(const std::string& request, std::function<void(const std::string& outcome)> answer);
    const Script& CurrentScript();

    /// Adds a line to the journal. Never pass it a secret.
    void Note(std::string_view service, std::string_view name, Json params = Json::object());

    /// Whether a stand-in's file holds what it can use; any object does unless the stand-in says more.
    using Fits = std::function<bool(const Json&)>;

    /// A stand-in's own file, an object, which is replaced whole. One that is missing reads as an empty object; one
    /// that is damaged, or that does not fit, is kept aside under another name, told to `onKeptAside`, and reads as
    /// missing. Throws, at once, when the file is there and cannot be read.
    Json Read(const std::string& fileName, const Fits& fits = {}, const std::function<void()>& onKeptAside = {});
    /// Until the file has been written, the one of that name in assets/outside. Reads and throws as `Read` does.
    Json ReadOrSeed(const std::string& fileName, const Fits& fits = {});
    /// Whether the stand-ins' folder holds a file of that name. Throws, at once, when one is there and cannot be read:
    /// in a folder that cannot be searched, a loop of links, or something other than a file in its place.
    bool Holds(const std::string& fileName) const;
    void Write(const std::string& fileName, const Json& content);

    /// Throws while the game has not lent its screen.
    Presenter& Screen() const;

    Device& device;
    Presenter* presenter = nullptr;

private:
    struct Due {
        std::int64_t ticks;
        std::function<void()> action;
    };

    void RefreshScript();
    /// None when the file is missing, or has been kept aside.
    std::optional<Json> ReadOwn(const std::string& fileName, const Fits& fits,
                                const std::function<void()>& onKeptAside);

    std::filesystem::path folder;
    Script script;
    std::list<Due> queue;
    int pollsUntilRefresh = 0;
};

}  // namespace Platform::StandIns
