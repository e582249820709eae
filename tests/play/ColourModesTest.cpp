/*
 * Plays the ReradAro and ScrewColor modes through their screens: how they unlock, pay, are lost,
 * replayed and run out, and how single moves on a board are judged. Enter takes a phone from a
 * loaded save to a running round, and the tests then tap pieces found through the map that Current
 * casts out of the running level. Tests that need exact moves first register a small board under
 * the address of the mode's first level, so the game loads it by its usual path.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/GameModes/ReradAro/ReradAroLevelMap.h"
#include "Game/GameModes/ReradAro/Trays.h"
#include "Game/GameModes/ScrewColor/ScrewColorLevelMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Puzzle/Flow/TemplateLevelSpawner.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {

using DataManagement::EResource;
using Drive::Driver;
using Game::EGameMode;
using Game::Level::ReradAroLevelMapSO;

/// The main level at which the mode's first pack opens.
int OpensAt(EGameMode mode) {
    return mode == EGameMode::ReradAro ? 5 : 16;
}

/// From the home screen, as a player who has won that many of the mode's levels.
void Enter(Driver& game, EGameMode mode, int won = 0) {
    UntilSaveLoaded(game);
    // The count of levels won is also the zero-based number of the next one, so 0 plays the board
    // of Room(..., 0), the one some tests replace. It can only be written once the save has
    // loaded.
    PlayerSave().playData.GetData(mode).level = won;
    // With no wins the main level is exactly the one that opens the mode, 5 or 16, so the
    // threshold itself is tried; with wins it is 60, past both.
    StartAtLevel(game, won == 0 ? OpensAt(mode) : 60);
    // Starting from nothing, a later balance is just what the rounds have paid, such as the 15
    // after one win.
    SetBalance(EResource::Coin, 0);
    game.Tap("Modes");
    game.UntilScreen("ChallengeModePanel");
    game.Tap(EnumName(mode));
    UntilRoundStarts(game);
}

// A round has to be running. If its map is of another type, the cast to a reference throws
// std::bad_cast, so a test in the wrong mode stops here.
template <class Map>
Map& Current() {
    return dynamic_cast<Map&>(*RunningLevel().LevelSpawner().CurrentLevelMap());
}

Game::ReradAro::ReradAroLevelMap& Trays() {
    return Current<Game::ReradAro::ReradAroLevelMap>();
}

// The position is read at the moment of the tap, so a piece that has moved is hit at its new
// place. The wait lets the move play out before the next tap or check.
void Tap(Driver& game, const Component& piece) {
    game.Tap(Driver::ToPixels(piece.Root().Position()));
    game.Wait(0.8f);
}

/// Bolt 0 is wanted first and lies under the bar of bolts 2 and 3. Bolt 1 is a star.
Json CrossedBars(const Json& reserve) {
    // A pin is x, y, colour and, for the star, a 1 that matches the slot marked 1. The first tray
    // wants one bolt of colour 0, the second three of colour 1: four slots for four bolts. The
    // upper bar runs from (-2, 0) to (2, 0), over bolt 0 at (0, 0).
    Json board = Json::parse(R"({"blocks": [
        {"layer": 0, "from": [0, 0], "to": [0, -2], "pins": [[0, 0, 0], [0, -2, 1, 1]]},
        {"layer": 1, "from": [-2, 0], "to": [2, 0], "pins": [[-2, 0, 1], [2, 0, 1]]}],
        "trays": [{"colour": 0, "slots": [0]}, {"colour": 1, "slots": [0, 1, 0]}]})");
    // Whole top-level keys are replaced, so the argument can add holes or swap out the trays
    // altogether.
    board.update(reserve);
    return board;
}

void EnterCrossedBars(Driver& game, const char* reserve) {
    // Registered before the round is entered, or the level's own board would be loaded. The lambda
    // keeps only the pointer and parses when the asset is asked for, so the text must outlive it,
    // as a string literal does.
    Assets::Register<ReradAroLevelMapSO>(
        Game::Level::LevelMapSO::Address(Game::Rounds::Room({.GameMode = EGameMode::ReradAro}, 0).map),
        [=] { return ReradAroLevelMapSO::Parse(CrossedBars(Json::parse(reserve)), "Crossed"); });
    Enter(game, EGameMode::ReradAro);
}

TEST(ColourModes, AreFoundWonPaidLostAndReplayed) {
    for (const EGameMode mode : {EGameMode::ReradAro, EGameMode::ScrewColor}) {
        Phone().Run([mode](Driver& game) {
            Enter(game, mode);
            // A hand that is missing and one that is inactive count alike as not shown.
            const auto showsHand = [] {
                const Object* hand = Scenes::World().Find("Hand");
                return hand && hand->IsActive();
            };
            EXPECT_EQ(showsHand(), mode == EGameMode::ReradAro);
            WinRound(game);
            EXPECT_FALSE(showsHand());
            game.UntilScreen("ChallengeEndGamePanel");
            game.Wait(1);
            game.Tap("Next");
            UntilRoundStarts(game);
            EXPECT_EQ(Balance(EResource::Coin), 15);
            SetTimeLeft(0.25f);
            game.UntilScreen("TimeOfferPanel");
            game.Back();
            game.UntilScreen("LosePanel");
            game.Tap("Replay");
            WinRound(game);
            // The first win and the replayed one make 2; the loss between them adds nothing.
            EXPECT_EQ(PlayerSave().playData.GetData(mode).level, 2);
        });
    }
}

TEST(ColourModes, EndAfterTheirLastLevel) {
    for (const EGameMode mode : {EGameMode::ReradAro, EGameMode::ScrewColor}) {
        Phone().Run([mode](Driver& game) {
            UntilSaveLoaded(game);
            PlayerSave().resourceData.Set(EResource::RemoveAdToken, 1);
            // All levels but one are won, so the next win is the mode's last and Next leads back
            // to the list of modes instead of into a round.
            Enter(game, mode, Game::Rounds::TotalLevels(mode) - 1);
            WinRound(game);
            game.UntilScreen("ChallengeEndGamePanel");
            game.Wait(3);
            game.Tap("Next");
            game.UntilScreen("ChallengeModePanel");
            EXPECT_FALSE(game.FindButton(EnumName(mode)));
        });
    }
}

TEST(ColourModes, StayLockedUntilTheirMainLevel) {
    for (const EGameMode mode : {EGameMode::ReradAro, EGameMode::ScrewColor}) {
        Phone().Run([mode](Driver& game) {
            // One level short of opening, 4 or 15. The entry is then named ReradAroLocked instead
            // of ReradAro, for instance.
            StartAtLevel(game, OpensAt(mode) - 1);
            game.Tap("Modes");
            game.UntilScreen("ChallengeModePanel");
            game.Wait(0.5f);
            EXPECT_FALSE(game.FindButton(EnumName(mode)));
            EXPECT_TRUE(game.FindButton(fmt::format("{}Locked", EnumName(mode))));
        });
    }
}

TEST(ReradAro, AFullReserveWithTheWantedBoltCoveredLoses) {
    Phone().Run([](Driver& game) {
        // A single reserve hole: bolt 1, which the first tray does not want, fills it, and bolt 2
        // then has nowhere to go.
        EnterCrossedBars(game, R"({"holes": {"r": [0, 2]}})");
        const auto bolts = Trays().bolts;
        Tap(game, *bolts[0]);
        EXPECT_THAT(game.TakeEvents(), testing::Contains("OnBoltStucked"));
        Tap(game, *bolts[1]);
        Tap(game, *bolts[2]);
        EXPECT_TRUE(game.Shows("No Valid spot!"));
        EXPECT_TRUE(bolts[2]->HoldsBlock());
        game.UntilScreen("GameLosePanel", 5);
        game.UntilScreen("LosePanel");
    });
}

TEST(ReradAro, TheReserveFillsFromTheLeftIsUnlockedAndEmptiesIntoTheNextTray) {
    Phone().Run([](Driver& game) {
        // The holes are listed with x 0 before x -1, so bolt 1 landing at -1 shows that they fill
        // by position and not in the order given. Bolts 1 and 2 take both, which leaves bolt 3
        // only the locked one.
        EnterCrossedBars(game, R"({"holes": {"b": [0, 2], "a": [-1, 2]}, "locked": {"c": [1, 2]}})");
        const auto bolts = Trays().bolts;
        Tap(game, *bolts[1]);
        Tap(game, *bolts[2]);
        EXPECT_NEAR(bolts[1]->Root().Position().x, -1, 0.01f);
        Tap(game, *bolts[3]);
        EXPECT_TRUE(game.Shows("Unlock now?"));
        game.Wait(5);
        SetBalance(EResource::Coin, 1000);
        Tap(game, *Trays().reserveHoles.back());
        game.Tap("Coin");
        game.Wait(2);
        Tap(game, *bolts[3]);
        game.Wait(1);
        // With bolts 2 and 3 out, the bar no longer covers bolt 0. It completes the first tray,
        // and the three waiting bolts then fill the second without a tap.
        Tap(game, *bolts[0]);
        game.UntilEvent("LevelClear");
        EXPECT_FALSE(RunningLevel().isLost);
        // The star ends in the slot marked 1.
        EXPECT_EQ(bolts[1]->connectedHole->HoleLevel, 1);
    });
}

TEST(ReradAro, ALevelWhoseSlotsDoNotMatchItsBoltsIsRejected) {
    Phone().Run([](Driver&) {
        // The totals agree, four slots and four bolts, but no slot is left for the star: slots are
        // matched by kind, not just counted.
        const Json board =
            CrossedBars(Json::parse(R"({"trays": [{"colour": 0, "slots": [0]}, {"colour": 1, "slots": [0, 0, 0]}]})"));
        EXPECT_THAT([&] { ReradAroLevelMapSO::Parse(board, "Bad"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("not as many slots")));
    });
}

TEST(ScrewColor, ABoltIsConsumedOnceAndOnlyInItsOwnColour) {
    Phone().Run([](Driver& game) {
        const std::string address = fmt::format(Game::TemplateLevelSpawner::AddressFormat,
                                                Game::Rounds::Room({.GameMode = EGameMode::ScrewColor}, 0).map);
        Assets::Register<Engine::Prefab>(address, [] {
            return std::make_shared<Engine::Prefab>("Pairs", Game::ScrewColor::ScrewColorLevelMap::Template(Json::parse(
                                                                 R"({"empty": 2, "rows": ["000", "111"]})")));
        });
        Enter(game, EGameMode::ScrewColor);
        // Two rows of three nuts, in colours 0 and 1; the last two are empty.
        auto& map = Current<Game::ScrewColor::ScrewColorLevelMap>();
        // Row 0 holds 1, 0, 0 and row 1 starts with a 1, so the bolt in hole 0 is the stranger.
        // The bolts exist only once the round has started, hence the change here and not in the
        // template.
        for (int index = 0; const int colour : {1, 0, 0, 1}) {
            map.bolts[index++]->ID = colour;
        }
        const auto move = [&](int from, int to) {
            Tap(game, *map.holes[from]);
            map.holes[to]->Select();
        };
        // Events already taken are not counted again, so the second 2 stands for the second row
        // alone.
        const auto matches = [&] {
            game.Wait(1.2f);
            return std::ranges::count(game.TakeEvents(), "OnBoltMatched");
        };
        move(0, 3);
        EXPECT_EQ(matches(), 2) << "the move is refused, but the first row is sorted while its stranger is out";
        EXPECT_TRUE(map.bolts[0]->IsRunning());
        EXPECT_FALSE(RunningLevel().isFinished);
        // Hole 4 is empty and in the row of colour 1, so the stranger joins the bolt in hole 3 and
        // both are matched.
        move(0, 4);
        EXPECT_EQ(matches(), 2) << "only the second row";
        EXPECT_TRUE(RunningLevel().isFinished);
    });
}

const ScreenCases screens{
    {"ReradAro_GamePanel_First", [](Driver& game) { Enter(game, EGameMode::ReradAro); }, ScreenCase::Never},
    {"ReradAro_GamePanel",
     [](Driver& game) {
         Enter(game, EGameMode::ReradAro, 24);
         for (int index = 0; index < 4; ++index) {
             // The list is read anew for each tap, so the index counts in what the map holds at
             // that time.
             Tap(game, *Trays().bolts[index]);
         }
     },
     ScreenCase::Never},
    {"ScrewColor_GamePanel", [](Driver& game) { Enter(game, EGameMode::ScrewColor, 18); }, ScreenCase::Never},
};

}  // namespace
