#include "Platform/StandIns/RemoteDocument.h"

#include "Platform/Settings.h"

#include <fstream>
#include <sstream>

namespace Platform::StandIns {
namespace {

constexpr float TimeoutSeconds = 30;

RemoteValues Decode(std::string_view document) {
    try {
        return {.values = RemoteDocument::Parse(document)};
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

}  // namespace

std::map<std::string, std::string> RemoteDocument::Parse(std::string_view text) {
    const Json document = Json::parse(text);
    if (!document.is_object()) {
        throw std::runtime_error("The document is not a JSON object");
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_null()) {
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    return values;
}

void RemoteDocument::Fetch(std::function<void(RemoteValues)> onDone) {
    std::string address;
    try {
        address = ReadSetting(backstage.device, AddressKey);
    } catch (const std::exception& failure) {
        backstage.Later([onDone, error = std::string(failure.what())] { onDone({.error = error}); });
        return;
    }
    if (!backstage.device.online) {
        backstage.Later([onDone] { onDone({.error = "The device is offline"}); });
        return;
    }
    if (address.empty()) {
        backstage.Later([this, onDone] {
            const std::filesystem::path file = backstage.device.dataFolder / "outside/remote-config.json";
            if (!std::filesystem::exists(file)) {
                onDone({});
                return;
            }
            const std::ifstream stream(file, std::ios::binary);
            std::ostringstream text;
            text << stream.rdbuf();
            onDone(stream ? Decode(text.str()) : RemoteValues{.error = file.string() + ": cannot be read"});
        });
        return;
    }
    web.Send({address, TimeoutSeconds}, [onDone](const HttpResponse& response) {
        onDone(response.error.empty() ? Decode(response.body)
                                      : RemoteValues{.error = "The web request failed: " + response.error});
    });
}

}  // namespace Platform::StandIns
