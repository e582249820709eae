/*
 * Turns the callback of the platform's remote configuration source into a task that can be
 * awaited. Both a wait that runs out and an answer with an error text become failures, so values
 * come only from a successful answer.
 */
#include "Game/Frameworks/GameConfig/RemoteSource.h"

#include "Game/Outside/Answer.h"
#include "Game/Prelude.h"
#include "Platform/Outside.h"
#include "Platform/RemoteConfigSource.h"

namespace Game::GameConfig {
namespace {

constexpr float TimeoutSeconds = 30;

}  // namespace

Task<std::map<std::string, std::string>> FetchRemoteValues() {
    const auto answer = co_await AnswerWithin<Platform::RemoteValues>(
        TimeoutSeconds, [](auto onDone) { Platform::Outside().GetRemoteConfigSource().Fetch(onDone); });
    if (!answer) {
        Fail("Timeout was reached");
    }
    if (!answer->error.empty()) {
        Fail("{}", answer->error);
    }
    co_return answer->values;
}

}  // namespace Game::GameConfig
