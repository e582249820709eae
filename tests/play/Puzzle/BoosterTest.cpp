/*
 * Buys each booster in the running game, uses it on the board, and checks both the balance and the
 * state the game is left in. The Uses table holds the steps for each booster, and the
 * parameterised test runs every row three times, paying by token, coins and advertisement through
 * a callback that the row calls once its booster screen is opening. The tests after it cover what
 * the table can't: short balances, a second press, cancelled boosters, wins and a restart. The
 * helpers read the board that is running at that moment, so a level has to be entered before they
 * are called.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Boosters/BoosterOffer.h"
#include "Game/Puzzle/Effects/SpriteOutline.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Screens/Hud/ActionButton.h"
#include "Game/Screens/Hud/GamePanel.h"
#include "Platform/Host.h"
#include "support/Content.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

#include <fstream>

namespace {
using DataManagement::EResource;
using Drive::Driver;
using Game::EGameAction;
using testing::ElementsAre;

constexpr int Coins = 5000;

// Looked up anew at each call, because a replay or a new round puts another board in place of the
// old one. A reference kept across such a step would name a board that is gone.
Game::Level::BoardMap& Map() {
    return Drive::CurrentBoard();
}

// The 0.3 seconds let the board answer one tap before the next arrives, which matters for moves
// made of two taps.
void TapOn(Driver& game, const Component& piece) {
    game.Tap(Driver::ToPixels(piece.Root().Position()));
    game.Wait(0.3f);
}

// Returns the first hole in board order that holds no bolt and whose lock matches the argument, so
// two calls give the same hole as long as nothing on the board changes. It fails the test when
// there is none.
HoleSpot& EmptyHole(bool locked = false) {
    for (const Ref<Hole>& hole : Map().holes) {
        auto& spot = dynamic_cast<HoleSpot&>(*hole);
        if (!spot.ConnectedBolt() && spot.data.isLocked == locked) {
            return spot;
        }
    }
    Fail("the board has no such hole");
}

// The first tap picks the bolt up and the second sends it to the hole. The index is checked, so a
// bolt that doesn't exist throws.
void MoveToFreeHole(Driver& game, int index) {
    TapOn(game, *Map().bolts.at(index));
    TapOn(game, EmptyHole());
}

/// Pays on the booster screen that is opening, and waits until it has gone.
void Pay(Driver& game, std::string_view button) {
    game.Tap(button);
    if (button == "Ad") {
        WatchAd(game);
    }
    game.Until(
        [&] {
            // Booster screens share the end of their names, as in Hammer_BoosterPanel and
            // Replay_BoosterPanel, so one check serves for all boosters.
            return std::ranges::none_of(game.Screens(),
                                        [](const std::string& name) { return name.ends_with("BoosterPanel"); });
        },
        "the purchase");
}

// Paying by coin is made certain by setting the booster's token to zero and the coins to 5000. The
// button is found by the action's own name, so this works only for boosters that have such a
// button on screen.
void Buy(Driver& game, EGameAction action) {
    SetBalance(EResource::Coin, Coins);
    SetBalance(Game::BoosterOffer::For(action)->token, 0);
    game.Tap(EnumName(action));
    Pay(game, "Coin");
}

// A booster may stop the clock, change the speed of time or take over the taps while it works.
// This checks that all of it has been handed back and that no other screen is left over the HUD.
void ExpectPlayable(Driver& game) {
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Time::FixedStep(), Time::DefaultFixedStep);
    EXPECT_THAT(game.Screens(), ElementsAre("GamePanel"));
    EXPECT_FALSE(RunningLevel().LevelTimer()->isPaused);
    EXPECT_TRUE(Game::Tormelk::ObjectSelectionHandler::Instance->TakesTaps());
}

/// How a booster is asked for, and what it must then do. `use` pays through its argument.
struct Use {
    EGameAction action;
    // The level has to offer what the steps need: level 4 has a locked hole for UnlockHole, and
    // level 3 has a second round to skip to.
    int level;
    // The steps must call pay once, right after asking for the booster, because paying taps a
    // button on the screen that this opens.
    std::function<void(Driver&, const Action& pay)> use;
};

// SubLevel counts from zero, so 1 is the second round.
void ExpectNextRound(Driver& game, const Action& pay, std::string_view button) {
    game.Tap(button);
    pay();
    UntilRoundStarts(game);
    EXPECT_EQ(RunningLevel().Session->SubLevel, 1);
}

const Use Uses[] = {
    {EGameAction::Undo, 4,
     [](Driver& game, const Action& pay) {
         const Ref<HoleSpot> home = Map().bolts[0]->connectedHole;
         MoveToFreeHole(game, 0);
         // Without this check, a move that never happened would make the undo below look as if it
         // had worked.
         ASSERT_NE(Map().bolts[0]->connectedHole, home);
         game.Tap("Undo");
         pay();
         game.Wait(2);
         EXPECT_EQ(Map().bolts[0]->connectedHole, home);
     }},
    {EGameAction::Unscrew, 4,
     [](Driver& game, const Action& pay) {
         const std::size_t bolts = Map().bolts.size();
         // Another bolt is tapped beforehand, so the booster is bought while a move is half made.
         TapOn(game, *Map().bolts[1]);
         game.Tap("Unscrew");
         pay();
         // Kept by reference, because index 0 names a different bolt once this one has left the
         // list.
         const Ref<Bolt> picked = Map().bolts[0];
         TapOn(game, *picked);
         // Taps are refused while the bolt comes out. ExpectPlayable checks later that they are
         // taken again.
         EXPECT_FALSE(Game::Tormelk::ObjectSelectionHandler::Instance->TakesTaps());
         ShootIfAsked(game, "Unscrewing");
         game.Wait(1);
         EXPECT_EQ(Map().bolts.size(), bolts - 1);
         EXPECT_FALSE(picked->IsRunning());
     }},
    {EGameAction::Hammer, 4,
     [](Driver& game, const Action& pay) {
         const std::size_t blocks = Map().blocks.size();
         // Counts the outlines on the board: one for each block while the hammer waits for a
         // target, and none once it has struck.
         const auto rims = [] { return Map().Root().GetAllInChildren<SpriteOutline>(false).size(); };
         game.Tap("Hammer");
         pay();
         // The clock has to stand still while the player chooses a block, so the two readings are
         // compared for exact equality.
         const float left = RunningLevel().LevelTimer()->Time;
         game.Wait(1);
         EXPECT_EQ(RunningLevel().LevelTimer()->Time, left);
         EXPECT_EQ(rims(), blocks);
         ShootIfAsked(game, "HammerRims");
         TapOn(game, *Map().blocks[0]);
         ShootIfAsked(game, "Hammering");
         game.Wait(1);
         EXPECT_EQ(Map().blocks.size(), blocks - 1);
         EXPECT_EQ(rims(), 0u);
     }},
    {EGameAction::GetMoreTime, 3,
     [](Driver& game, const Action& pay) {
         // The button is missing while there is plenty of time, and 9 seconds left is low enough
         // to bring it up.
         EXPECT_FALSE(game.FindButton("GetMoreTime"));
         SetTimeLeft(9);
         game.Tap("GetMoreTime");
         pay();
         // Going from 9 to about 68 seconds means that roughly a minute was added. The tolerance
         // of 1.5 allows for the time that runs while the purchase goes through.
         EXPECT_NEAR(RunningLevel().LevelTimer()->Time, 68, 1.5);
     }},
    {EGameAction::UnlockHole, 4,
     [](Driver& game, const Action& pay) {
         // Kept for the whole test, since a search for a locked hole would no longer find this one
         // once it is open.
         const Ref<HoleSpot> hole = EmptyHole(true);
         TapOn(game, *hole);
         pay();
         // The hole is proved open by use: a bolt is moved into it.
         TapOn(game, *Map().bolts[0]);
         TapOn(game, *hole);
         EXPECT_TRUE(hole->ConnectedBolt());
     }},
    {EGameAction::Replay, 3,
     [](Driver& game, const Action& pay) {
         const Ref<Game::Level::BoardMap> before = Map();
         game.Tap("Replay");
         pay();
         UntilRoundStarts(game);
         // The reference turns false when its object is destroyed, so this shows that the old
         // board was replaced and not just reset.
         EXPECT_FALSE(before);
         EXPECT_EQ(RunningLevel().Session->SubLevel, 0);
     }},
    {EGameAction::Skip, 3, [](Driver& game, const Action& pay) { ExpectNextRound(game, pay, "SkipRound"); }},
    {EGameAction::SkipLevel, 3, [](Driver& game, const Action& pay) { ExpectNextRound(game, pay, "SkipLevel"); }},
    {EGameAction::ReplayAdventure, 3,
     [](Driver& game, const Action& pay) {
         // Asked for directly, without a button on the HUD.
         ActionButton::Action(EGameAction::ReplayAdventure);
         pay();
         UntilRoundStarts(game);
         EXPECT_EQ(RunningLevel().Session->retryCount, 1);
     }},
    {EGameAction::ShowHint, 3,
     [](Driver& game, const Action& pay) {
         ActionButton::Action(EGameAction::ShowHint);
         pay();
         // The hint is asked for again after it was paid for. The balance checks in the calling
         // test allow for one payment only, so a second charge would show there.
         ActionButton::Action(EGameAction::ShowHint);
         game.Wait(0.5f);
     }},
};

class Boosters : public testing::TestWithParam<Use> {};

// Each way of paying gets its own phone, so no balance or progress carries over. Both balances are
// checked every time: a coin purchase must leave the tokens alone, a token purchase must leave the
// coins alone, and an advertisement must touch neither.
TEST_P(Boosters, AreBoughtEachWayAndUsed) {
    const Game::BoosterOffer& offer = *Game::BoosterOffer::For(GetParam().action);
    for (const EPaymentMethod way : {EPaymentMethod::Free, EPaymentMethod::Coin, EPaymentMethod::Ad}) {
        SCOPED_TRACE(EnumName(way));
        Phone().Run([&](Driver& game) {
            UntilSaveLoaded(game);
            SetConfig("SkipRound_PlayCount", "0");
            SetBalance(EResource::Ticket, 9);
            EnterLevel(game, GetParam().level);
            // The expected price comes from the game's own table, so a change of price needs no
            // change here. The row must list a Coin price, because the entry found is used at
            // once.
            const auto& prices = Service::DatabaseService::BoosterTable().GetBooster(offer.shown)->Methods;
            const int price = std::ranges::find(prices, EPaymentMethod::Coin, &Payment::method)->price;
            // Free stands for paying with the booster's token, and the button then carries the
            // token's name.
            const bool byToken = way == EPaymentMethod::Free;
            SetBalance(EResource::Coin, Coins);
            // Two tokens, so that a remaining 1 proves that exactly one was spent.
            SetBalance(offer.token, byToken ? 2 : 0);
            GetParam().use(game, [&] { Pay(game, byToken ? EnumName(offer.token) : EnumName(way)); });
            EXPECT_EQ(Balance(EResource::Coin), Coins - (way == EPaymentMethod::Coin ? price : 0));
            EXPECT_EQ(Balance(offer.token), byToken ? 1 : 0);
            ExpectPlayable(game);
        });
    }
}

// The action names the test, so each action can have only one row in Uses.
INSTANTIATE_TEST_SUITE_P(, Boosters, testing::ValuesIn(Uses),
                         [](const auto& row) { return std::string(EnumName(row.param.action)); });

TEST(Booster, ARoundIsAlsoSkippedForTickets) {
    Phone().Run([](Driver& game) {
        UntilSaveLoaded(game);
        SetConfig("SkipRound_PlayCount", "0");
        SetBalance(EResource::Ticket, 9);
        EnterLevel(game, 3);
        ExpectNextRound(game, [&] { Pay(game, "Ticket"); }, "SkipRound");
        // 9 tickets less a price of 2.
        EXPECT_EQ(Balance(EResource::Ticket), 7);
    });
}

TEST(Booster, ASecondPressCostsNothingAndAnEmptyPurseLeadsToCoins) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 4);
        SetBalance(EResource::ReplayToken, 0);
        SetBalance(EResource::Coin, 0);
        game.Tap("Replay");
        game.Tap("Coin");
        game.UntilScreen("CoinOfferPanel");
        game.Back();
        game.UntilScreenGone("CoinOfferPanel");
        SetBalance(EResource::Coin, Coins);
        game.Tap("Coin");
        // Read right after the purchase. The second tap and the Back that follow may neither
        // change this balance nor stop the replay that was paid for.
        const int left = Balance(EResource::Coin);
        game.Tap("Coin");
        game.Back();
        EXPECT_EQ(Balance(EResource::Coin), left);
        game.UntilEvent("OnLevelPrepared");
    });
}

TEST(Booster, AnEmptyPurseLeadsABuyerToTheShopWithANotice) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 4);
        // An earlier purchase makes the player a buyer. A buyer who is short of coins is led to
        // the shop, where the player in the test above gets the coin offer.
        PlayerSave().progressData.PurchasedProducts.assign(1, "sample.coins1");
        SetBalance(EResource::ReplayToken, 0);
        SetBalance(EResource::Coin, 0);
        game.Tap("Replay");
        game.Tap("Coin");
        game.UntilScreen("ShopPanel");
        EXPECT_TRUE(game.Shows("Not enough Coin"));
        ShootIfAsked(game, "NotEnoughCoin");
        EXPECT_THAT(game.Screens(),
                    testing::ElementsAre("GamePanel", "Replay_BoosterPanel", "ShopPanel", "QuickNoticePopUp"));
    });
}

/// Skip Level for a buyer who holds one of each and lacks one resource: the shop opens on the tab that sells it.
TEST(Booster, AShortfallOpensTheShopWhereTheMissingResourceIsSold) {
    const struct {
        EResource missing;
        std::string_view notice;
        std::string_view section;
    } shortfalls[] = {
        {EResource::Ticket, "Not enough Ticket", "Tickets"},
        {EResource::Gem, "Not enough gem", "Tickets"},
        {EResource::Coin, "Not enough Coin", "Coin Packs"},
    };
    for (const auto& shortfall : shortfalls) {
        SCOPED_TRACE(EnumName(shortfall.missing));
        Phone phone;
        phone.Run([&](Driver& game) {
            std::ifstream file(Platform::ThisDevice().assetFolder / "tables/Booster.table");
            std::string table(std::istreambuf_iterator<char>(file), {});
            // The row is found by its exact text, so if the prices in the table change, the test
            // stops at the check below and this string has to be changed with them.
            const std::string skip = "Coin,500;Ticket,2;Ad,1";
            ASSERT_NE(table.find(skip), std::string::npos);
            ReplaceTables(phone.folder,
                          {{"Booster", table.replace(table.find(skip), skip.size(), "Coin,500;Gem,2;Ticket,2;Ad,1")}});
            EnterLevel(game, 4);
            PlayerSave().progressData.PurchasedProducts.assign(1, "sample.coins1");
            // One of each is less than any of the prices, which are 500 coins, 2 gems and 2
            // tickets, so whichever button is tapped falls short.
            for (const EResource resource : {EResource::Coin, EResource::Gem, EResource::Ticket}) {
                SetBalance(resource, 1);
            }
            SetBalance(EResource::SkipLevelToken, 0);
            game.Tap("SkipLevel");
            game.Tap(EnumName(shortfall.missing));
            game.UntilScreen("ShopPanel");
            game.Wait(0.5f);
            EXPECT_TRUE(game.Shows(shortfall.notice));
            EXPECT_TRUE(game.Shows(shortfall.section));
            ShootIfAsked(game, fmt::format("ShopFor{}", EnumName(shortfall.missing)));
        });
    }
}

TEST(Booster, UndoNeedsAMoveAndBringsBackACollectedBlock) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 4);
        game.Tap("Undo");
        game.UntilScreen("QuickNoticePopUp");
        EXPECT_TRUE(game.Shows("Not available"));
        const std::size_t blocks = Map().blocks.size();
        // Plays the level's own solution until the first block drops off. Running out of moves
        // ends the loop with an exception, since the index is checked.
        for (int move = 0; Map().blocks.size() == blocks; ++move) {
            Drive::MoveBolt(game, Map(), Map().solution.at(move));
            Drive::Settle(game, Map());
        }
        Buy(game, EGameAction::Undo);
        game.Wait(3);
        EXPECT_EQ(Map().blocks.size(), blocks);
        ExpectPlayable(game);
    });
}

TEST(Booster, HammeringTheLastBlockOrSkippingTheLastRoundWinsTheLevel) {
    Phone().Run([](Driver& game) {
        UntilSaveLoaded(game);
        SetConfig("SkipRound_PlayCount", "0");
        SetBalance(EResource::Ticket, 9);
        EnterLevel(game, 1);
        Buy(game, EGameAction::Hammer);
        game.Wait(0.6f);
        // Tapped directly and not through TapOn, whose wait of 0.3 seconds would pass without the
        // HUD being watched.
        game.Tap(Driver::ToPixels(Map().blocks[0]->Root().Position()));
        bool hudCameBack = false;
        game.Until(
            [&] {
                const GamePanel* hud = GamePanel::Instance.Get();
                // Once true it stays true, so a HUD that shows for a single frame between the
                // hammer blow and the end screen is still caught.
                hudCameBack = hudCameBack || (hud && hud->Root().IsActive() && !hud->IsHiding());
                return game.IsOpen("EndGamePanel");
            },
            "the end screen");
        EXPECT_FALSE(hudCameBack);
        game.UntilScreen("EndGamePanel");
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_THAT(game.Screens(), ElementsAre("EndGamePanel"));
        LeaveEndScreen(game, "Next");
        UntilRoundStarts(game);
        ExpectPlayable(game);
        SetBalance(EResource::SkipToken, 1);
        game.Tap("SkipRound");
        Pay(game, "SkipToken");
        game.UntilScreen("EndGamePanel");
    });
}

TEST(Booster, TheEndOfTheRoundOrGoingHomeCancelsItAndRestoresTheGame) {
    for (const EGameAction action : {EGameAction::Unscrew, EGameAction::Hammer}) {
        Phone().Run([action](Driver& game) {
            EnterLevel(game, 4);
            Buy(game, action);
            // The round is lost while the booster is paid for but has no target yet.
            Messenger::Broadcast<EventKey::LevelClear>(false, ELoseReason::Bomb);
            game.UntilScreen("LosePanel");
            EXPECT_THAT(game.Screens(), ElementsAre("LosePanel"));
            game.Tap("Replay");
            UntilRoundStarts(game);
            ExpectPlayable(game);

            Buy(game, action);
            game.Wait(0.6f);
            // The way home is started without waiting for it, so the tap below falls on a board
            // that is about to go while the booster is still waiting for a target.
            Game::Controller::LoadMenuScene().Forget();
            game.Tap(Driver::ToPixels(Map().bolts[0]->Root().Position()));
            game.UntilScreen("HomePanel");
            EXPECT_EQ(Time::Scale(), 1);
        });
    }
}

TEST(Booster, ABoughtHoleIsStillOpenAfterARestart) {
    Phone phone;
    phone.Run([&](Driver& game) {
        EnterLevel(game, 4);
        SetBalance(EResource::UnlockHoleToken, 1);
        // The id is noted before paying, because afterwards the hole can't be found by its lock.
        // The notes stay with the phone from one run to the next.
        phone.notes["hole"] = EmptyHole(true).data.id;
        TapOn(game, EmptyHole(true));
        Pay(game, "UnlockHoleToken");
        // Ends the game right after the payment, so the next run sees only what had been stored by
        // then.
        Phone::Kill();
    });
    phone.Run([&](Driver& game) {
        EnterLevel(game, 4);
        EXPECT_EQ(Balance(EResource::UnlockHoleToken), 0);
        const auto hole = std::ranges::find(Map().holes, phone.notes["hole"].get<int>(),
                                            [](const Ref<Hole>& each) { return each->ID; });
        EXPECT_FALSE(dynamic_cast<HoleSpot&>(**hole).data.isLocked);
    });
}

TEST(Tutorial, TheHandGoesFromABoltToAFreeHoleAndLeavesAfterOneMove) {
    Phone().Run([](Driver& game) {
        EnterLevel(game, 1);
        // The parent is what moves and hides, so its position and state are the ones to check.
        const Ref<Object> hand = Scenes::World().Find("Hand")->Parent();
        EXPECT_LT(Distance(hand->Position(), Map().bolts[0]->Root().Position()), 0.01f);
        // The hand points at bolt 0 but the player takes bolt 1, and the hand must still go on to
        // the free hole.
        TapOn(game, *Map().bolts[1]);
        EXPECT_LT(Distance(hand->Position(), EmptyHole().GetPosition()), 0.01f);
        TapOn(game, EmptyHole());
        EXPECT_FALSE(hand->IsActive());
    });
}

// The booster screen appears here in two states: Hammer with no token held, and Skip Level with
// two. The last two rows buy the booster first, because their screens open only after payment.
const ScreenCases screens{
    {"Hammer_BoosterPanel",
     [](Driver& game) {
         EnterLevel(game, 4);
         SetBalance(EResource::HammerToken, 0);
         game.Tap("Hammer");
     }},
    {"BoosterPanel_Token",
     [](Driver& game) {
         EnterLevel(game, 4);
         SetBalance(EResource::SkipLevelToken, 2);
         game.Tap("SkipLevel");
     },
     "Close"},
    {"HammerPanel",
     [](Driver& game) {
         EnterLevel(game, 4);
         Buy(game, EGameAction::Hammer);
     },
     ScreenCase::Never},
    {"UnscrewPanel",
     [](Driver& game) {
         EnterLevel(game, 4);
         Buy(game, EGameAction::Unscrew);
     },
     ScreenCase::Never},
};

}  // namespace
