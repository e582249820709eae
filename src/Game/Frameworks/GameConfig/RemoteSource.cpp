#include "Game/Frameworks/GameConfig/RemoteSource.h"

#include "Game/Prelude.h"
#include "Platform/Outside.h"
#include "Platform/RemoteConfigSource.h"

namespace Game::GameConfig {
namespace {

constexpr float TimeoutSeconds = 30;

}  // namespace

Task<std::map<std::string, std::string>> FetchRemoteValues() {
    const auto answer = std::make_shared<std::optional<Platform::RemoteValues>>();
    Platform::Outside().GetRemoteConfigSource().Fetch(
        [answer](Platform::RemoteValues values) { answer->emplace(std::move(values)); });
    // The frame clock counts too: under a stepped clock it is the one that the game lives by.
    const double deadline = Time::Now(Clock::Unscaled) + TimeoutSeconds;
    co_await WaitUntil([&] { return answer->has_value() || Time::HasReached(deadline, Clock::Unscaled); });
    if (!answer->has_value()) {
        Fail("Timeout was reached");
    }
    if (!(*answer)->error.empty()) {
        Fail("{}", (*answer)->error);
    }
    co_return (*answer)->values;
}

}  // namespace Game::GameConfig
