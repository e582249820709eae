#include "Game/Frameworks/GameConfig/RemoteSource.h"

#include "Engine/Assets/Web.h"
#include "Game/Frameworks/Utilities/Settings.h"
#include "Game/Prelude.h"
#include "Platform/Host.h"

#include <nlohmann/json.hpp>

namespace Game::GameConfig {
namespace {

constexpr float TimeoutSeconds = 30;

Task<std::string> ReadLocalDocument() {
    co_await NextFrame();
    if (!Platform::ThisDevice().online) {
        Fail("The device is offline");
    }
    const std::filesystem::path file = Platform::ThisDevice().dataFolder / "outside/remote-config.json";
    co_return std::filesystem::exists(file) ? Engine::ReadFile(file) : "{}";
}

}  // namespace

Task<std::map<std::string, std::string>> FetchRemoteValues() {
    const std::string address = Settings::Get("RemoteConfigAddress");
    const Json document =
        Json::parse(co_await (address.empty() ? ReadLocalDocument() : Engine::HttpGet(address, TimeoutSeconds)));
    if (!document.is_object()) {
        Fail("The document is not a JSON object");
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_null()) {
            values[key] = value.is_string() ? value.get<std::string>() : value.dump();
        }
    }
    co_return values;
}

}  // namespace Game::GameConfig
