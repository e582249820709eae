/*
 * Checks the leaderboard from the name prompt to the rows on the screen, against the local board
 * file, a replacement service and small web servers on the same machine. OpenRankAs drives the
 * prompt and the panel in most tests. What the board holds must be in place before it runs:
 * WriteBoard fills the local file, UseServer sets the addresses, and WithRecordingBoard swaps the
 * service. The tests then compare the texts and pictures shown, or the requests and scores
 * received.
 */
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Live/LeaderBoard/LeaderBoardService.h"
#include "Platform/Host.h"
#include "Platform/StandIns/StandIns.h"
#include "support/CapturedLog.h"
#include "support/Loopback.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/Screens.h"

#include <fstream>
#include <set>

namespace {
// The player's score. AskForRank starts one level further on, since a player at level 31 has won
// 30.
constexpr int LevelsWon = 30;

void AskForRank(Drive::Driver& game) {
    StartAtLevel(game, LevelsWon + 1);
    game.Tap("Rank");
}

void OpenRankAs(Drive::Driver& game, const std::string& name) {
    AskForRank(game);
    game.UntilScreen("PlayerNameEditPanel");
    // Clears the name that the prompt may already hold, so that the field is empty for the Apply
    // below.
    for (int erased = 0; erased < 14; ++erased) {
        game.Send({Platform::InputEvent::Kind::Backspace});
    }
    // Applying an empty name must leave the prompt open, because the name typed next goes into the
    // same field.
    game.Tap("Apply");
    game.Type(name);
    game.Tap("Apply");
    game.UntilScreen("RankPanel");
}

// The paths are joined on without a slash, so the url has to end in one. Reading and writing get
// different paths, which lets a test tell them apart in the requests and look for the write path
// in the log.
void UseServer(const Phone& phone, const std::string& url) {
    phone.folder.Write(
        "settings.json",
        Json{{"LeaderBoardWriteAddress", url + "lb/secret"}, {"LeaderBoardReadAddress", url + "lb/open"}}.dump());
}

/// A long name of one word and one of many words, each of 400 characters.
const std::string LongNames[] = {std::string(400, 'W'), [] {
                                     std::string words;
                                     // Each pass adds 12 characters. After 33 passes there are
                                     // 396, so a 34th makes 408, and the cut below brings the text
                                     // to exactly 400.
                                     while (words.size() < 400) {
                                         words += "Bolt Turner ";
                                     }
                                     return words.substr(0, 400);
                                 }()};

// Writes into the running phone's data folder, so it has to be called inside a run and before the
// rank screen opens. Entries get the ids id0, id1 and so on from their place in the list, which
// keeps players of the same name apart. Scores stay text, as a server would send them.
void WriteBoard(const std::vector<std::pair<std::string, std::string>>& namesAndScores) {
    Json entries = Json::array();
    for (const auto& [name, score] : namesAndScores) {
        entries.push_back(
            {{"name", fmt::format("id{}", entries.size())}, {"score", score}, {"text", name}, {"date", ""}});
    }
    std::filesystem::create_directories(Platform::ThisDevice().dataFolder / "outside");
    std::ofstream(Platform::ThisDevice().dataFolder / "outside/leaderboard.json") << Json{{"entry", entries}}.dump();
}

/// The local board of 3,000 entries, led by the two long names with six-figure scores.
void CrowdTheBoard() {
    std::vector<std::pair<std::string, std::string>> entries;
    // Place 3 scores 2997, place 2970 scores 30 and place 3000 scores 0. A player with 30 thus
    // ties with place 2970 and comes right after it.
    for (int place = 1; place <= 3000; ++place) {
        entries.emplace_back(place <= 2 ? LongNames[place - 1] : fmt::format("Player{}", place),
                             std::to_string(place <= 2 ? 200000 : 3000 - place));
    }
    WriteBoard(entries);
}

// The largest signed 64-bit number. One more would overflow a score read into such a type.
constexpr auto LargestScore = "9223372036854775807";

/// Players from all over, with the largest scores that a server may send.
void FillTheBoardFromTheWorld() {
    // All seven scores lie above the player's 30, so the player comes eighth.
    WriteBoard({{"王小明", LargestScore},
                {"さくらちゃん", "123456789"},
                {LongNames[1], "100000000"},
                {"김민준", "4500"},
                {"🦊 Fox ❤️", "320"},
                {"Дмитрий", "99"},
                {"Major Ratchet", "45"}});
}

// Screens to be opened by name. A suffix such as _World or _Crowded marks the same panel with
// other contents, for which the board is written before the panel opens.
const ScreenCases Cases{{"PlayerNameEditPanel", AskForRank},
                        {"RankPanel", [](Drive::Driver& game) { OpenRankAs(game, "WWWWWWWWWWWWWW"); }},
                        {"PlayerNameEditPanel_World",
                         [](Drive::Driver& game) {
                             // Stops short of Apply, so the prompt stays open with the typed name
                             // in its field.
                             AskForRank(game);
                             game.UntilScreen("PlayerNameEditPanel");
                             for (int erased = 0; erased < 14; ++erased) {
                                 game.Send({Platform::InputEvent::Kind::Backspace});
                             }
                             game.Type("王小明 🦊");
                         }},
                        {"RankPanel_Crowded",
                         [](Drive::Driver& game) {
                             CrowdTheBoard();
                             OpenRankAs(game, "WWWWWWWWWWWWWW");
                         }},
                        {"RankPanel_World", [](Drive::Driver& game) {
                             FillTheBoardFromTheWorld();
                             OpenRankAs(game, "Θεοδώρα 🏆");
                         }}};

// A score is the server's text: it shrinks to fit its box, and past the smallest size it ends in an ellipsis. Only the
// first three places have a mark, their medals.
TEST(LeaderBoard, EveryScoreShowsWholeOrEndsInAnEllipsisAndOnlyTheFirstThreeHaveMedals) {
    Phone().Run([](Drive::Driver& game) {
        FillTheBoardFromTheWorld();
        OpenRankAs(game, "Ann");
        game.Until([&] { return game.Shows("8. Ann"); }, "the player's row");
        std::vector<std::string> scores;
        for (const Drive::SeenText& seen : game.Texts()) {
            EXPECT_FALSE(seen.overflows) << seen.text;
            // Scores are told from names by their alignment to the right.
            if (seen.label->align == Engine::Label::Align::Right) {
                // A score may shrink to a text height of 34 but no further; beyond that it has to
                // be cut.
                EXPECT_GE(seen.label->TextSize().y, 34) << seen.text;
                scores.push_back(seen.text);
            }
        }
        EXPECT_THAT(scores, testing::IsSupersetOf({"123456789", "100000000", "4500", "30"}));
        // The largest score is expected to be cut, so it is found by its first digits instead of
        // its whole text.
        const auto largest =
            std::ranges::find_if(scores, [](const std::string& score) { return score.starts_with("922"); });
        ASSERT_NE(largest, scores.end());
        EXPECT_THAT(*largest, testing::EndsWith("…"));
        // A multiset keeps repeats, so a medal drawn on two rows would count as 2 and fail.
        std::multiset<std::string> marks;
        for (const Drive::SeenPicture& seen : game.Pictures()) {
            marks.insert(seen.image->sprite.Name());
        }
        EXPECT_EQ(marks.count("kit/knob"), 0);
        for (const auto* medal : {"emoji/medal1", "emoji/medal2", "emoji/medal3"}) {
            EXPECT_EQ(marks.count(medal), 1) << medal;
        }
    });
}

TEST(LeaderBoard, ALongNameEndsInAnEllipsisAndAWideScoreStaysInItsBox) {
    Phone().Run([](Drive::Driver& game) {
        CrowdTheBoard();
        OpenRankAs(game, "WWWWWWWWWWWWWW");
        // 2,969 entries score more than the player's 30, and one as much, which was there first.
        game.Until([&] { return game.Shows("2971. WWW"); }, "the player's row");
        // Counts four finds: the two long names and the two scores of 200000. Without the count,
        // the checks in the loop would pass even if none of these rows were shown.
        int cut = 0;
        for (const Drive::SeenText& seen : game.Texts()) {
            EXPECT_FALSE(seen.overflows) << seen.text;
            if (seen.text.starts_with("1. W") || seen.text.starts_with("2. Bolt")) {
                EXPECT_THAT(seen.text, testing::EndsWith("\u2026"));
                // The size is in bytes, of which the ellipsis takes 3. An uncut name would have
                // more than 400.
                EXPECT_LT(seen.text.size(), 100u);
                ++cut;
            }
            if (seen.text == "200000") {
                ++cut;
            }
        }
        EXPECT_EQ(cut, 4);
    });
}

TEST(LeaderBoard, WithoutAddressesTheLocalBoardPlacesThePlayer) {
    Phone().Run([](Drive::Driver& game) {
        // The tag and the slash have to come back as the player typed them, not as a line break or
        // a part of a path.
        OpenRankAs(game, "<br>a/b");
        EXPECT_TRUE(game.Shows("1. Major Ratchet"));
        EXPECT_TRUE(game.Shows("7. <br>a/b"));
    });
}

/// A leaderboard service of its own, which keeps what is published and answers from the next poll.
class RecordingBoard final : public Platform::Leaderboard {
public:
    // The score is recorded at once, but the answer waits for Poll. The caller therefore never
    // hears back within its own call, just as with a real service.
    void Publish(const Platform::LeaderboardScore& score, std::function<void(bool)> onDone) override {
        published.push_back(score);
        pending.emplace_back([onDone] { onDone(true); });
    }
    void GetBoard(std::function<void(std::optional<std::vector<Platform::LeaderboardEntry>>)> onDone) override {
        pending.emplace_back([onDone] { onDone({{{"a", "90", "Ace", ""}, {"b", "80", "Bea", ""}}}); });
    }
    void GetRank(const std::string& playerId, const std::string& playerName,
                 std::function<void(Platform::LeaderboardRank)> onDone) override {
        // The player is listed only if the game passes both the save's id and the name just
        // entered. Positions count from 0, so 41 appears as place 42.
        const bool isKnown = playerId == PlayerSave().userData.id && playerName == "Cy";
        pending.emplace_back([onDone, isKnown] { onDone({.isListed = isKnown, .position = 41}); });
    }
    void Poll() {
        // The queue is emptied before its answers run. An answer may ask the service something
        // more, and adding to the vector during the loop would invalidate its iterators; such a
        // request waits for the next poll.
        for (const auto& answer : std::exchange(pending, {})) {
            answer();
        }
    }

    std::vector<Platform::LeaderboardScore> published;

private:
    // Answers not yet given. Each holds its own copy of the callback, since the caller's reference
    // ends with the call.
    std::vector<std::function<void()>> pending;
};

// Stands in for the outside world with one part exchanged: the leaderboard is the recording one,
// and the rest is inherited.
class WithRecordingBoard final : public Platform::StandInServices {
public:
    using StandInServices::StandInServices;

    // Both have to be polled. Without the base call the inherited services would not be polled,
    // and without the board's no leaderboard request would be answered.
    void Poll() override {
        StandInServices::Poll();
        board.Poll();
    }
    Platform::Leaderboard& GetLeaderboard() override { return board; }

    RecordingBoard board;
};

TEST(LeaderBoard, AReplacementServiceIsToldThePlayersScoreAndShowsItsBoard) {
    Phone phone;
    // Has to be set before the run starts, since the run builds its services from these options.
    phone.options.outside = [](Platform::Device& device, Platform::Http& web) {
        return std::make_unique<WithRecordingBoard>(device, web);
    };
    phone.Run([](Drive::Driver& game) {
        OpenRankAs(game, "Cy");
        game.Until([&] { return game.Shows("42. Cy"); }, "the player's row");
        EXPECT_TRUE(game.Shows("1. Ace"));
        EXPECT_TRUE(game.Shows("2. Bea"));
        EXPECT_FALSE(game.Shows("Major Ratchet"));
        // The cast to a reference throws if the game runs on other services, so the test cannot go
        // on with the wrong board.
        const auto& published = dynamic_cast<WithRecordingBoard&>(Platform::Outside()).board.published;
        ASSERT_EQ(published.size(), 1);
        EXPECT_EQ(published[0].playerId, PlayerSave().userData.id);
        EXPECT_EQ(published[0].score, LevelsWon);
        EXPECT_EQ(published[0].playerName, "Cy");
    });
}

TEST(LeaderBoard, TheThreeRequestsReachAWebServiceAndEachNewScoreIsPublishedOnce) {
    Phone phone;
    const std::filesystem::path requests = phone.folder.Path() / "requests";
    // Answers by the form of the request: the board for a path that ends in /json/, OK for a POST,
    // and the player's own record otherwise. The record's last field counts places from 0, so its
    // 4 appears as place 5. The text ERROR is a player's name here and must not be taken for a
    // failure.
    const Loopback server([&](const std::string& request) -> std::string {
        std::ofstream(requests, std::ios::app) << request << '\n';
        if (request.ends_with("/json/")) {
            return R"({"dreamlo":{"leaderboard":{"entry":[{"name":"x","score":"9","text":"ERROR"}]}}})";
        }
        return request.starts_with("POST") ? "OK" : "id|30|0|..|today|4";
    });
    UseServer(phone, server.Url());
    phone.Run([&](Drive::Driver& game) {
        const CapturedLog log;
        // Two dots are a legal name but a special path segment, which a web client may resolve
        // away. They have to be sent as %2E%2E.
        OpenRankAs(game, "..");
        EXPECT_TRUE(game.Shows("1. ERROR"));
        game.Until([&] { return game.Shows("5. .."); }, "the player's row");
        const auto reopen = [&] {
            game.Tap("Close");
            game.Tap("Rank");
            game.Until([&] { return game.IsOpen("RankPanel") && game.Shows("5. .."); }, "the player's row");
        };
        // The score is still 30, so this opening has to read the board and the rank again without
        // publishing.
        reopen();
        // A better result between two openings: the next one has to publish 35.
        PlayerSave().playData.GetData(Game::GlobalProperty::MainMode).level = LevelsWon + 5;
        reopen();
        const std::string id = PlayerSave().userData.id;
        const std::string read = fmt::format("GET /lb/open/json/\nGET /lb/open/pipe-get/{0}\n", id);
        // The panel opens three times. The pattern asks for a POST with 30, two pairs of reads, a
        // POST with 35 and one more pair. The doubled braces come out of the formatting as {2},
        // the regex's repeat count. The whole file has to match, so an extra request fails too.
        EXPECT_THAT(Engine::ReadFile(requests),
                    testing::MatchesRegex(fmt::format("POST /lb/secret/add/{0}/30/[0-9]+/%2E%2E\n({1}){{2}}"
                                                      "POST /lb/secret/add/{0}/35/[0-9]+/%2E%2E\n{1}",
                                                      id, read)));
        // The write path lets its holder change scores, so no log line may contain it.
        EXPECT_THAT(log.Lines(), testing::Each(testing::Not(testing::HasSubstr("secret"))));
    });
}

TEST(LeaderBoard, AServerThatIsDownSlowOrTalksRubbishLeavesAnEmptyBoard) {
    const Loopback slow("{}", 60);
    const Loopback refusing("ERROR: no such board");
    const Loopback rubbish(R"({"dreamlo":{"leaderboard":{"entry":[1,2]}}})");
    for (const std::string& url : {std::string("http://127.0.0.1:1/"), slow.Url(), refusing.Url(), rubbish.Url()}) {
        Phone phone;
        UseServer(phone, url);
        phone.Run([&](Drive::Driver& game) {
            OpenRankAs(game, "Ann");
            // With the rubbish server, the test asks only that the panel opens and closes; the
            // others must also show the player's row.
            if (url != rubbish.Url()) {
                game.Until([&] { return game.Shows("1001. Ann"); }, "the player's row");
            }
            if (url == refusing.Url()) {
                // Publishes directly, because the screen does not tell whether a score was
                // accepted. A reply that begins with ERROR has to give false. The result may be
                // taken from the task only once it is done, hence the wait.
                const Task<bool> published = Service::Get<Service::LeaderBoardService>().PublishScore(1, 1);
                game.Until([&] { return published.IsDone(); }, "the answer");
                EXPECT_FALSE(published.await_resume());
            }
            game.Tap("Close");
            game.UntilScreenGone("RankPanel");
        });
    }
}

}  // namespace
