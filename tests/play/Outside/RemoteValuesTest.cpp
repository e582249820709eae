/*
 * Serves unusable values through the remote document and checks that the game starts, stays
 * playable and says in its log what was wrong. The document is written before the run, so that the
 * first fetch already meets it.
 */
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Platform/Host.h"
#include "support/CapturedLog.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"

// Remote values that the game cannot use, as they reach it from the remote document.
namespace {

using Drive::Driver;
using testing::Contains;
using testing::HasSubstr;

TEST(RemoteValues, APackListWithoutTheBasePackFirstLeavesEveryLevelPlayable) {
    // A list without Base, a bare number, and a list that has Base but not in first place.
    for (const char* names : {"Spring", "0", "Hard;Base"}) {
        SCOPED_TRACE(names);
        Phone phone;
        phone.folder.Write("outside/remote-config.json", Json{{"LevelPackID", names}}.dump());
        phone.Run([&](Driver& game) {
            // Set before the game starts, so that the lines about the remote values are logged and
            // can be captured.
            Platform::Prefs().SetInt("EnableLog", 1);
            const CapturedLog log;
            StartAtLevel(game, 12);
            game.Tap("Play");
            UntilRoundStarts(game);
            // Level 12 on the screen is index 11, since the session counts from zero.
            EXPECT_EQ(RunningLevel().Session->CurrentLevel, 11);
            EXPECT_THAT(Game::GlobalProperty::LevelPackID(), testing::ElementsAre("Base"));
            EXPECT_THAT(log.Lines(), Contains(HasSubstr(fmt::format("\"LevelPackID\" holds \"{}\"", names))));
        });
    }
}

TEST(RemoteValues, AConfigDocumentThatDoesNotReadIsLoggedAndNoError) {
    // 1e400 is beyond the range of a double, which ends near 1.8e308. It comes once as the whole
    // value and once inside a nested document.
    for (const char* document : {R"({"Config": "1e400"})", R"({"Config": "{\"adConfig\": 1e400}"})"}) {
        SCOPED_TRACE(document);
        Phone phone;
        phone.folder.Write("outside/remote-config.json", document);
        phone.Run([&](Driver& game) {
            Platform::Prefs().SetInt("EnableLog", 1);
            const CapturedLog log;
            StartAtLevel(game, 3);
            game.Wait(1);
            EXPECT_TRUE(game.IsOpen("HomePanel"));
            EXPECT_THAT(log.Lines(), Contains(HasSubstr("\"Config\": holds a number too large to be read")));
        });
    }
}

}  // namespace
