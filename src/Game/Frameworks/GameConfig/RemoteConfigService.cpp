/*
 * Fetches the remote values in the background at start and spreads them to their users. A failed
 * fetch is logged and goes on with no values, so FetchComplete runs either way and announces
 * readiness.
 */
#include "Game/Frameworks/GameConfig/RemoteConfigService.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/GameConfig/RemoteConfig.h"
#include "Game/Frameworks/GameConfig/RemoteSource.h"

namespace Service {
namespace {

constexpr auto GameConfigKey = "Config";

}  // namespace

Task<> RemoteConfigService::OnStarted() {
    // The task is not awaited, so the start of the service does not wait for the answer.
    GetDataAndActive().Forget();
    return {};
}

Task<> RemoteConfigService::OnDestroyed() {
    isReady = false;
    return {};
}

Task<> RemoteConfigService::GetDataAndActive() {
    std::map<std::string, std::string> values;
    try {
        values = co_await Game::GameConfig::FetchRemoteValues();
    } catch (const std::exception& failure) {
        Log::Info("Remote configuration not fetched: {}", failure.what());
    }
    FetchComplete(values);
}

void RemoteConfigService::FetchComplete(const std::map<std::string, std::string>& values) {
    for (const auto& [key, text] : values) {
        // An empty text is skipped, or it would hide the value of a lower layer.
        if (text.empty()) {
            continue;
        }
        if (key == GameConfigKey) {
            Game::GameConfig::GameConfigDataHandler::ApplyData(text);
        }
        // Values are stored as preferences, so an unknown key could otherwise overwrite a save record.
        if (DatabaseService::ConfigTable().Get(key)) {
            Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs.SetValue(key, text);
        }
    }
    // The flag is set after the values are applied and before the event, so a listener finds both
    // in place.
    isReady = true;
    onReady();
}

}  // namespace Service
