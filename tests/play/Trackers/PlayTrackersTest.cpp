/*
 * Checks which analytics events leave the game for actions, opened screens and changed balances.
 * The tests act through buttons, broadcast messages or direct changes of the balance, and then
 * compare the journal of the outside world. Sent turns all events of one name into a single text,
 * so an event too many fails a comparison with the whole text.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Boosters/EBooster.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"

namespace {
using Drive::Driver;
using enum DataManagement::EResource;
using testing::HasSubstr;

/// The parameters of all events of that name, as one text.
std::string Sent(std::string_view name) {
    // Comparing the dumped text also fixes the order and the types of the fields: "70" as text
    // differs from the number 70.
    return Json(Journalled("analytics", name)).dump();
}

TEST(PlayTrackers, ActionsAreReportedWithTheirLevelAndRound) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 2);
        game.Tap("Play");
        UntilRoundStarts(game);
        EXPECT_EQ(Sent("HomeClick"), R"([{"Action":"Play","Level":"002"}])");

        SetBalance(Coin, 70);
        // The times are set by hand so that the reports carry known values for all three rounds.
        RunningLevel().Session->ElapsedTimes = {11, 22, 33};
        Messenger::Broadcast<EventKey::SendPlayBoosterTracker>(EBooster::Skip, Ticket);
        Messenger::Broadcast<EventKey::SendPlayTimeTracker>("SkipRound");
        // The common tail of the PlayBooster and PlayTime reports; it also closes the object and
        // the list that the first part opens.
        const std::string place = R"("Level":"002","Round":1,"Round1":11,"Round2":22,"Round3":33}])";
        EXPECT_EQ(Sent("PlayBooster"), R"([{"Booster":"Skip","Spend":"Ticket","Coin":"70","Gem":"0",)" + place);
        EXPECT_EQ(Sent("BOOSTER_Skip"), R"([{"Level":"002","Round":1}])");
        EXPECT_EQ(Sent("PlayTime"), R"([{"ActionClick":"SkipRound",)" + place);
        EXPECT_EQ(PlayerSave().propertyData.GetInt("BoosterActive_Skip"), 1);

        const std::size_t snapshots = Journalled("analytics", "resource_earn").size();
        EXPECT_GE(snapshots, 3);
        // The same session is announced a second time, which must not add another snapshot of the
        // resources.
        Messenger::Broadcast<EventKey::OnLevelCreated>(*RunningLevel().Session);
        EXPECT_EQ(Journalled("analytics", "resource_earn").size(), snapshots);
    });
}

TEST(PlayTrackers, EachScreenThatOpensIsReportedWithTheOneItCameFrom) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 12);
        game.Tap("Settings");
        game.UntilScreen("SettingPanel");
        game.Back();
        game.Tap("Modes");
        game.UntilScreen("ChallengeModePanel");
        const std::string sent = Sent("OpenTracking");
        // The first panel has no screen before it, hence "none". After Back the next one comes
        // from "Home", not from the closed settings.
        EXPECT_THAT(sent, HasSubstr(R"({"Type":"Screen","Name":"SettingPanel","From":"none","MainLevel":12})"));
        EXPECT_THAT(sent, HasSubstr(R"({"Type":"Screen","Name":"ChallengeModePanel","From":"Home","MainLevel":12})"));
    });
}

TEST(PlayTrackers, ChangesOfAResourceInQuickSuccessionAreReportedAsOne) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 2);
        SetBalance(Coin, 50);
        // A quarter of a second is short enough to join both changes: 50 and then 30 are reported
        // as 30 earned, not as 50 earned and 20 spent. The drop to 25 comes 3 seconds later and is
        // reported alone, as 5 spent.
        game.Wait(0.25f);
        SetBalance(Coin, 30);
        game.Wait(3);
        SetBalance(Coin, 25);
        game.Wait(3);
        const std::string start = R"([{"level_mode":"Tracking_Level","level":2,"name":"Coin",)";
        EXPECT_EQ(Sent("resource_earn"), start + R"("amount":30,"balance":30}])");
        EXPECT_EQ(Sent("resource_spend"), start + R"("amount":5,"balance":25}])");
    });
}

}  // namespace
