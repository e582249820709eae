/*
 * Fetches named text values from the web or from a local file. Fetch checks, in this order, that
 * the settings can be read, that the device is online and whether an address is set, which decides
 * between file and web. Text from either goes through Decode and Parse, so a failure to read or
 * parse it reaches the caller as an error in RemoteValues and not as an exception.
 */
#include "Platform/StandIns/RemoteDocument.h"

#include "Platform/Json.h"
#include "Platform/Settings.h"

namespace Platform::StandIns {
namespace {

constexpr float TimeoutSeconds = 30;

/// `read` gives the document's text.
template <class Read>
RemoteValues Decode(Read read, std::string_view source) {
    // The text is read inside the try, so a file that cannot be read becomes an error just as
    // malformed JSON does.
    try {
        return {.values = RemoteDocument::Parse(read(), source)};
    } catch (const std::exception& failure) {
        return {.error = failure.what()};
    }
}

/// The address as it may be shown: without a user, a password or a query, which may hold access codes.
std::string Shown(std::string_view address) {
    // The query goes first, so that an @ within it is not taken for the end of a user name.
    address = address.substr(0, address.find_first_of("?#"));
    const std::size_t hostStart = address.find("://") == address.npos ? 0 : address.find("://") + 3;
    const std::size_t user = address.find('@', hostStart);
    if (user != address.npos && user < address.find('/', hostStart)) {
        return std::string(address.substr(0, hostStart)) + std::string(address.substr(user + 1));
    }
    return std::string(address);
}

}  // namespace

std::map<std::string, std::string> RemoteDocument::Parse(std::string_view text, std::string_view source) {
    // Within the reader's depth, turning a value back into text cannot exhaust the stack.
    const Json document = ReadJson<Json>(text, source);
    if (!document.is_object()) {
        throw JsonError(std::string(source) + ": is not a JSON object");
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_null()) {
            // Texts are taken with get() because dump() would put quotes around them.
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
        // The message is copied here, as the exception is gone by the time the callback runs.
        backstage.Later([onDone, error = std::string(failure.what())] { onDone({.error = error}); });
        return;
    }
    // Tested before the address, so being offline also rules out the local file.
    if (!backstage.device.online) {
        backstage.Later([onDone] { onDone({.error = "The device is offline"}); });
        return;
    }
    if (address.empty()) {
        backstage.Later([this, onDone] {
            constexpr auto FileName = "remote-config.json";
            try {
                // A file that is not there is no error: the caller gets an empty result.
                if (!backstage.Holds(FileName)) {
                    onDone({});
                    return;
                }
            } catch (const std::exception& unreachable) {
                onDone({.error = unreachable.what()});
                return;
            }
            const std::filesystem::path file = backstage.device.dataFolder / "outside" / FileName;
            onDone(Decode([&] { return ReadJsonText(file); }, file.string()));
        });
        return;
    }
    web.Send({address, TimeoutSeconds}, [onDone, address](const HttpResponse& response) {
        // Parse names its source in its errors, hence the shortened address here and not the full
        // one.
        onDone(response.error.empty() ? Decode([&] { return response.body; }, Shown(address))
                                      : RemoteValues{.error = "The web request failed: " + response.error});
    });
}

}  // namespace Platform::StandIns
