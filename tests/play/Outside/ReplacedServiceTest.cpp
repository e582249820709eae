#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/RemoteConfigService.h"
#include "Platform/Host.h"
#include "Platform/StandIns/StandIns.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Player.h"

namespace {
using Drive::Driver;

/// A remote configuration service of its own: it notes each fetch, and answers each from the next poll.
class RecordingSource final : public Platform::RemoteConfigSource {
public:
    // The callback is kept rather than called, so the caller never gets its answer while it is
    // still inside Fetch.
    void Fetch(std::function<void(Platform::RemoteValues)> onDone) override {
        ++fetches;
        pending.push_back(std::move(onDone));
    }
    void Poll() {
        // The list is emptied before the callbacks run. One that fetches again then adds to the
        // new list, to be answered by the next poll, and does not disturb this loop.
        for (const auto& answer : std::exchange(pending, {})) {
            answer({.values = {{"NormalLevelTime", "55"}, {"Unknown", "1"}}});
        }
    }

    int fetches = 0;

private:
    std::vector<std::function<void(Platform::RemoteValues)>> pending;
};

class WithRecordingSource final : public Platform::StandInServices {
public:
    using StandInServices::StandInServices;

    void Poll() override {
        // The base must be polled too, or the services that are not replaced would miss their
        // turn.
        StandInServices::Poll();
        source.Poll();
    }
    Platform::RemoteConfigSource& GetRemoteConfigSource() override { return source; }

    RecordingSource source;
};

TEST(ReplacedService, TheGameTakesItsRemoteValuesFromAReplacementWhileTheStandInsServeTheRest) {
    Phone phone;
    // What the stand-in would have served.
    phone.folder.Write("outside/remote-config.json", R"({"NormalLevelTime": 66})");
    phone.options.outside = [](Platform::Device& device, Platform::Http& web) {
        return std::make_unique<WithRecordingSource>(device, web);
    };
    phone.Run([](Driver& game) {
        game.Until(
            [] { return Service::ServiceHandler::IsReady() && Service::Get<Service::RemoteConfigService>().isReady; },
            "the remote values");
        UntilStarted(game);
        // 55 comes from the replacement; the document above would have given 66.
        EXPECT_EQ(Game::GlobalProperty::NormalLevelTime(), 55);
        // A key the game does not know must not be stored.
        EXPECT_FALSE(Platform::Prefs().HasKey("Unknown"));
        EXPECT_EQ(dynamic_cast<WithRecordingSource&>(Platform::Outside()).source.fetches, 1);
        EXPECT_FALSE(Journalled("notifications", "channel").empty());
    });
}

}  // namespace
