/*
 * Draws strokes over figures in the OneLine mode and checks the nodes and lines they leave behind,
 * the payout, the loss by time and the way out through the pause screen. Enter prepares the save
 * and opens a chosen figure; after that the helpers look up the live scene objects, so they can be
 * used only while a figure is loaded. Strokes are given as indices into the map's nodes. A
 * separate test feeds malformed figures to the parser without starting a phone.
 */
#include "Driver/OneLine.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/GameModes/OneLine/Figure.h"
#include "Game/GameModes/OneLine/OneLineLevelMap.h"
#include "Game/GameModes/OneLine/OneLineLogicHandler.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {

using DataManagement::EResource;
using Drive::Driver;
using Drive::OneLine::Draw;
using Game::EGameMode;
using namespace Game::OneLine;

int& LevelsWon() {
    return PlayerSave().playData.GetData(EGameMode::OneLine).level;
}
OneLineLevelMap& Map() {
    return *Scenes::Find<OneLineLevelMap>();
}
OneLineLogicHandler& Stroke() {
    return *Scenes::Find<OneLineLogicHandler>();
}
// Empty when no stroke is under way, which the tests use to see that a stroke was dropped or
// refused.
Ref<Node> StrokeEnd() {
    return Stroke().CurrentNode;
}

void Enter(Driver& game, int won) {
    // Opens every tier at main level 3, the level at which the player starts below.
    SetConfig("OneLine_UnlockTier", "3,3,3,3,3,3");
    UntilSaveLoaded(game);
    // The save must be loaded before it is written, and the count of won figures decides which one
    // opens: 0 opens the first.
    LevelsWon() = won;
    StartAtLevel(game, 3);
    // Starting from zero lets a test compare the balance with the payout alone.
    SetBalance(EResource::Coin, 0);
    game.Tap("Modes");
    game.Tap("OneLine");
    UntilRoundStarts(game);
}

bool ShowsHand() {
    const Object* hand = Scenes::World().Find("Hand");
    return hand && hand->IsActive();
}

TEST(OneLine, TheFirstFigureIsTaughtDrawnInTwoGoesAndPaid) {
    Phone().Run([](Driver& game) {
        Enter(game, 0);
        Draw(game, {1});
        EXPECT_FALSE(StrokeEnd()) << "a stroke without a segment is dropped";
        EXPECT_TRUE(ShowsHand());
        // The way back from 1 to 0 runs along a path that is already used up, so the stroke stays
        // at 1 with two nodes and one line.
        Draw(game, {0, 1, 0});
        EXPECT_FALSE(ShowsHand());
        EXPECT_EQ(StrokeEnd(), Map().nodes[1]) << "a finished path leads nowhere";
        EXPECT_EQ(Stroke().StartNode, Map().nodes[0]);
        EXPECT_EQ(Stroke().NodeStack.size(), 2);
        ASSERT_EQ(Stroke().LineStack.size(), 1);
        EXPECT_EQ(Stroke().LineStack[0]->ID(),
                  fmt::format("{}_{}", Map().nodes[0]->Root().name, Map().nodes[1]->Root().name));
        // The second stroke takes up the first where it ended and draws the rest, 1 to 2 and 2 to
        // 0.
        Draw(game, {1, 2, 0});
        game.UntilScreen("ChallengeEndGamePanel");
        game.Wait(1);
        game.Tap("Next");
        UntilRoundStarts(game);
        EXPECT_EQ(LevelsWon(), 1);
        EXPECT_EQ(Balance(EResource::Coin), 20);
    });
}

TEST(OneLine, ArrowsAndCountsLimitTheStrokeAndAReplayClearsIt) {
    Phone().Run([](Driver& game) {
        Enter(game, 17);
        // Finds the first path of the wanted kind and turns its ends into the indices that Draw
        // takes. The result of the search is used unchecked, so the opened figure must contain
        // such a path.
        const auto endsOf = [](bool (*isWanted)(const Ref<Path>&)) {
            const Ref<Path> path = *std::ranges::find_if(Map().paths, isWanted);
            const auto index = [](Ref<Node> node) {
                return static_cast<int>(std::ranges::find(Map().nodes, node) - Map().nodes.begin());
            };
            return std::pair(index(path->first), index(path->last));
        };
        const auto [tail, head] = endsOf([](const Ref<Path>& path) { return path->oneWayOnly; });
        // Drawn against the arrow, so not a single segment comes about.
        Draw(game, {head, tail});
        EXPECT_FALSE(StrokeEnd());

        const auto [a, b] = endsOf([](const Ref<Path>& path) { return path->maxTravelCount == 2; });
        // The path may be travelled twice: a to b, then b to a. The third pass is refused, which
        // leaves the stroke at a.
        Draw(game, {a, b, a, b});
        EXPECT_EQ(StrokeEnd(), Map().nodes[a]);

        // Enter emptied the purse, and the replay is paid with coins.
        SetBalance(EResource::Coin, 1000);
        game.Tap("Replay");
        game.Tap("Coin");
        game.UntilEvent("OnLevelPrepared");
        UntilRoundStarts(game);
        WinRound(game);
    });
}

TEST(OneLine, IsLostToTheClockAndEndsAfterItsLastFigure) {
    Phone().Run([](Driver& game) {
        // One less than the total leaves just the last figure to win.
        Enter(game, Game::Rounds::TotalLevels(EGameMode::OneLine) - 1);
        Draw(game, {0, 1});
        SetTimeLeft(0.25f);
        game.UntilScreen("TimeOfferPanel");
        // Turning down the offer of more time is what loses the round.
        game.Back();
        game.UntilScreen("LosePanel");
        game.Tap("Replay");
        UntilRoundStarts(game);
        WinRound(game);
        game.UntilScreen("ChallengeEndGamePanel");
        game.Wait(1);
        game.Tap("Next");
        // With no figure left, the mode's button has given way to this one.
        game.Tap("OneLineComingSoon");
    });
}

TEST(OneLine, AQuitFromThePauseScreenKeepsTheFigureAndPaysNothing) {
    Phone().Run([](Driver& game) {
        Enter(game, 4);
        // Three nodes begin the figure without finishing it.
        Draw(game, {Map().solution.begin(), Map().solution.begin() + 3});
        game.Tap("Pause");
        game.UntilScreen("PausePanel");
        game.Tap("Home");
        game.Until([] { return !Game::Controller::IsGameLoaded(); }, "the figure to close");
        // Leaves time for a wrong late payment to show up in the balance.
        game.Wait(2);
        EXPECT_EQ(LevelsWon(), 4);
        EXPECT_EQ(Balance(EResource::Coin), 0);
        game.Tap("Modes");
        game.Tap("OneLine");
        UntilRoundStarts(game);
        EXPECT_EQ(RunningLevel().Session->CurrentLevel, 4);
        EXPECT_FALSE(StrokeEnd()) << "the figure starts afresh";
    });
}

TEST(OneLine, ABadFigureIsRefusedWithItsReason) {
    const struct {
        const char* paths;
        const char* solution;
        const char* reason;
    } cases[] = {
        {"A-B B-C", "A B", "leaves out B-C"}, {"A-B*2", "A B", "leaves out A-B"},
        {"A>B", "B A", "no way from B to A"}, {"A-B", "A B A", "no way from B to A"},
        {"A-D", "A D", "B is in the way"},    {"A-X", "A", "no node 'X'"},
        {"A-B*0", "A B", "is no path"},
    };
    for (const auto& [paths, solution, reason] : cases) {
        Json json = Json::parse(R"({"nodes": {"A": [0, 0], "B": [1, 0], "C": [1, 1], "D": [2, 0]}})");
        json.update({{"paths", paths}, {"solution", solution}});
        EXPECT_THAT([&] { Figure::Parse(json); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
    }
}

const ScreenCases screens{
    {"OneLine_GamePanel",
     [](Driver& game) {
         Enter(game, 28);
         // Twelve nodes of the solution show the figure partly drawn.
         Draw(game, {Map().solution.begin(), Map().solution.begin() + 12});
     },
     ScreenCase::Never},
};

}  // namespace
