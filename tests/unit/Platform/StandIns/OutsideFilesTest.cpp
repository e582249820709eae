#include "Platform/Json.h"
#include "Platform/StandIns/Backstage.h"
#include "Platform/StandIns/LocalBoard.h"
#include "Platform/StandIns/LocalDocuments.h"
#include "Platform/StandIns/RemoteDocument.h"
#include "Platform/StandIns/SampleStore.h"
#include "Platform/StandIns/WebBoard.h"
#include "support/FixedDevice.h"
#include "support/OrdinaryUser.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using namespace Platform::StandIns;
using testing::AllOf;
using testing::HasSubstr;

// Balanced brackets, 100,000 deep, put as a value into texts that are otherwise well-formed, so
// that depth is the only reason to refuse them.
const std::string Deep = std::string(100'000, '[') + std::string(100'000, ']');

class OutsideFiles : public testing::Test {
protected:
    /// The stand-ins' message for a new version of the script, or "" when it is taken.
    std::string ScriptRefusal(const std::string& text) {
        data.Write("outside/script.json", text);
        try {
            // Writing the file is enough for the next call to take up the new text. A script that
            // cannot be used is reported by an exception, whose message the tests compare.
            backstage.CurrentScript();
        } catch (const std::exception& refusal) {
            return refusal.what();
        }
        return "";
    }

    static FixedDevice DeviceOn(const TempFolder& folder) {
        FixedDevice device;
        device.dataFolder = folder.Path();
        // The assets lie inside the data folder, so a single TempFolder can plant both the seeds
        // under assets/outside and the working files under outside.
        device.assetFolder = folder.Path() / "assets";
        return device;
    }

    // The order of these members matters: device is built from the path of data, and backstage
    // from device. The script acts on this same device, which is how the tests see memory and
    // warnings change.
    const TempFolder data;
    FixedDevice device = DeviceOn(data);
    Backstage backstage{device};
};

TEST_F(OutsideFiles, EachTextPastTheReadersLimitsTakesItsOwnFallback) {
    // Three ways to meet the same deep text: the board parser returns nullopt, Backstage reads the
    // file as an empty object, and the remote document throws a JsonError that names its source.
    EXPECT_EQ(WebBoard::ParseBoard(R"({"dreamlo": {"leaderboard": {"entry": )" + Deep + "}}}"), std::nullopt);
    EXPECT_EQ(WebBoard::ParseBoard(R"({"dreamlo": {"leaderboard": {"entry": [{"name": "Ann"}]}}})")->at(0).playerId,
              "Ann");

    data.Write("outside/consent.json", R"({"answer": )" + Deep + "}");
    EXPECT_EQ(backstage.Read("consent.json"), Json::object());

    try {
        RemoteDocument::Parse(R"({"NormalLevelTime": "66", "Config": )" + Deep + "}", "remote-config.json");
        ADD_FAILURE() << "read";
    } catch (const Platform::JsonError& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr("remote-config.json: is nested deeper than"));
    }
    // Texts are taken as they are, other values become compact JSON text, and a null drops its
    // key. So {"a": [1]} comes out as {"a":[1]} without the space, and Gone does not appear.
    EXPECT_EQ(RemoteDocument::Parse(R"({"Config": {"a": [1]}, "Time": "6", "Gone": null})", "ok"),
              (std::map<std::string, std::string>{{"Config", R"({"a":[1]})"}, {"Time", "6"}}));
}

TEST_F(OutsideFiles, AScriptNumberPastWhatTheStandInsCanUseIsRefusedAndTheOneBeforeStays) {
    // A valid script goes first, so that there are known values, 512 and 2, for the refused ones
    // to leave untouched.
    ASSERT_EQ(ScriptRefusal(R"({"memory": 512, "lowMemory": 2, "store.purchase": {"delay": 4}})"), "");
    EXPECT_EQ(device.memoryMegabytes, 512);
    EXPECT_EQ(device.lowMemoryWarnings, 2);
    // 1e300 is a valid double but far past any integer, so it has to be refused before a
    // conversion. In the last row the bad delay is the second step of a list, which shows that
    // later steps are checked too.
    const std::pair<std::string, const char*> refused[] = {
        {R"({"a": )" + Deep + "}", "is nested deeper than"},
        {R"({"lowMemory": 1000000000})", R"("lowMemory" must be a number from 0 to 100)"},
        {R"({"memory": 1e300})", R"("memory" must be a number from 0 to)"},
        {R"({"memory": -1})", R"("memory" must be a number from 0 to)"},
        {R"({"analytics.status": 8})", R"("analytics.status" must be a number from 0 to 7)"},
        {R"({"store.purchase": {"delay": 1e300}})", R"(the delay of "store.purchase" must be a number from 0 to)"},
        {R"({"rewarded.load": ["ok", {"delay": -1}]})", R"(the delay of "rewarded.load" must be)"},
    };
    for (const auto& [text, why] : refused) {
        EXPECT_THAT(ScriptRefusal(text), AllOf(HasSubstr("script.json: "), HasSubstr(why))) << text.substr(0, 40);
        // The refused text is still in the file here, yet this second call does not throw. A
        // refusal is reported once, and the script from before stays in use.
        EXPECT_EQ(backstage.CurrentScript().Value("memory", 0), 512);
    }
    EXPECT_EQ(device.memoryMegabytes, 512);
    EXPECT_EQ(device.lowMemoryWarnings, 2);
}

/// Agrees to every sheet at once, as a player who taps the first button.
class Agreeing final : public Platform::Presenter {
public:
    // The answer is given inside the call, before Play returns, so whoever asks must be ready for
    // its callback at that moment.
    void Play(const Platform::FullScreenAd&, std::function<void(bool)> onClosed) override { onClosed(true); }
    void Ask(const Platform::Sheet&, std::function<void(bool)> onAnswered) override { onAnswered(true); }
    void SetBanner(const std::optional<Platform::Poster>&) override {}
};

/// What the store says to the game, as a line each.
class StoreListener final : public Platform::Store::Listener {
public:
    void OnInitialized() override { said.emplace_back("initialized"); }
    void OnInitializeFailed(Platform::Store::InitializationFailure, const std::string&) override {
        said.emplace_back("initialization failed");
    }
    void OnPurchaseFailed(const std::string&, Platform::Store::PurchaseFailure, const std::string&) override {
        said.emplace_back("purchase failed");
    }
    void OnDeferredPurchase(const std::string&) override { said.emplace_back("deferred"); }
    void ProcessPurchase(const Platform::Store::Delivery&) override { said.emplace_back("delivered"); }

    // Kept in the order of the calls, so the last entry is the latest thing that the store
    // reported.
    std::vector<std::string> said;
};

/// Asked for nothing here: the remote document is read from its file.
class Offline final : public Platform::Http {
public:
    void Send(const Platform::HttpRequest&, std::function<void(Platform::HttpResponse)> onDone) override {
        onDone({.error = "offline"});
    }
};

/// Whatever keeps a stand-in from its own file, each request is answered at the next poll, as the failure that the
/// game shows the player: only a read of a file that cannot be written succeeds.
TEST_F(OutsideFiles, AStandInThatCannotUseItsFileAnswersWithAFailureAtOnce) {
    data.Write("assets/outside/documents.json", R"({"GiftCode": {"CODE": {"Data": "{}"}}})");
    data.Write("assets/outside/leaderboard.json", R"({"entry": []})");
    data.Write("assets/settings.json", R"({"RemoteConfigAddress": ""})");
    const std::filesystem::path outside = data.Path() / "outside";
    const auto inEachFile = [&](const std::function<void(const std::filesystem::path&)>& damage) {
        // The returned function runs later, from the table, when the argument of this call is long
        // gone. The copy captures keep damage and the folder path alive until then.
        return [=] {
            for (const char* name : {"documents.json", "leaderboard.json", "store.json", "remote-config.json"}) {
                damage(outside / name);
            }
        };
    };
    using std::filesystem::perms;
    // Each row holds a name, the fault and whether reads still work. They do only in the first,
    // where the folder can be listed and entered but not written. A link that points to its own
    // name, as store.json to store.json, can never be resolved, so opening it fails.
    const std::tuple<const char*, std::function<void()>, bool> faults[] = {
        {"outside/ cannot be written",
         [&] { std::filesystem::permissions(outside, perms::owner_read | perms::owner_exec); }, true},
        {"outside/ cannot be read", [&] { std::filesystem::permissions(outside, perms::none); }, false},
        {"each file a loop of links",
         inEachFile([](const auto& file) { std::filesystem::create_symlink(file.filename(), file); }), false},
        {"a folder in each file's place", inEachFile([](const auto& file) { std::filesystem::create_directory(file); }),
         false},
    };
    for (const auto& [name, fault, canRead] : faults) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(outside);
        std::filesystem::create_directory(outside);
        AsAPlayer(data.Path(), [&, &fault = fault, canRead = canRead] {
            Backstage shared(device);
            Agreeing presenter;
            shared.presenter = &presenter;
            fault();
            // An entry appears only when its callback runs. Comparing the whole map below
            // therefore catches a request that was left unanswered as well as one with the wrong
            // outcome.
            std::map<std::string, bool> failed;
            LocalDocuments documents(shared);
            documents.Read("GiftCode", "CODE", [&](auto fields) { failed["documents.read"] = !fields; });
            documents.Update("GiftCode", "CODE", {{"Data", "{}"}}, [&](bool ok) { failed["documents.update"] = !ok; });
            LocalBoard board(shared);
            board.Send({"/json/", 5}, [&](auto response) { failed["leaderboard.read"] = !response.error.empty(); });
            board.Send({"/add/id/1/0/Ann", 5},
                       [&](auto response) { failed["leaderboard.add"] = !response.error.empty(); });
            Offline web;
            RemoteDocument remote(shared, web);
            remote.Fetch([&](auto values) { failed["remote"] = !values.error.empty(); });
            SampleStore store(shared);
            StoreListener listener;
            store.Initialize({{"coins"}}, listener);
            // This poll brings the answers to the requests above and lets the store finish
            // initializing before something is bought. The purchase is given two more polls.
            shared.Poll();
            store.Buy("coins");
            shared.Poll();
            shared.Poll();
            // Updating and adding need to write, so they fail under each fault; the reads and the
            // remote document fail only where the files cannot be read.
            EXPECT_EQ(failed, (std::map<std::string, bool>{{"documents.read", !canRead},
                                                           {"documents.update", true},
                                                           {"leaderboard.add", true},
                                                           {"leaderboard.read", !canRead},
                                                           {"remote", !canRead}}));
            EXPECT_EQ(listener.said.back(), "purchase failed");
        });
    }
}

TEST_F(OutsideFiles, ABoardOfAnotherShapeIsKeptAsideAndTheSeedTakesItsPlace) {
    data.Write("assets/outside/leaderboard.json", R"({"entry": [{"name": "sample", "score": "5", "text": "Hexa"}]})");
    // The same kind of entry list as in the seed, but wrapped in dreamlo and leaderboard, whereas
    // the local board expects entry at the top.
    const std::string reply = R"({"dreamlo": {"leaderboard": {"entry": [{"name": "a", "score": "7"}]}}})";
    data.Write("outside/leaderboard.json", reply);
    LocalBoard board(backstage);
    std::optional<Platform::HttpResponse> answer;
    board.Send({"/add/id/1/0/Ann", 5}, [&](auto response) { answer = response; });
    backstage.Poll();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, "");
    EXPECT_EQ(backstage.Read("leaderboard.json.unreadable-1"), Json::parse(reply));
    const Json entries = backstage.Read("leaderboard.json")["entry"];
    // One entry from the seed plus the one just added. The entry of the misshapen file is not
    // carried over; it stays in the copy that was kept.
    EXPECT_EQ(entries.size(), 2u);
}

}  // namespace
