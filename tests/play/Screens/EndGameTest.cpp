/*
 * Checks the screen after a won level: its multiplier, its Next button, the paying of rewards and
 * the request for a rating. Open shows that screen directly with a fixed reward of 50 coins and
 * one hint, so most tests need not play a level. Since StartAtHome empties both balances, the
 * amounts read later are exactly what was paid. Tests count calls of onNext to see that the player
 * moves on once.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Sales/SalePanels.h"
#include "Game/Sales/ScreenKeys.h"
#include "Game/Screens/EndGame/EndGamePanel.h"
#include "Game/Screens/EndGame/ScreenKeys.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using Drive::Driver;
using enum DataManagement::EResource;

/// The first level after which the game asks for a rating.
constexpr int RatedLevel = 8;

void StartAtHome(Driver& game) {
    StartAtLevel(game, 4);
    SetBalance(Coin, 0);
    SetBalance(HintToken, 0);
    // Stored at once, so the empty balances also hold for a later run of the same phone.
    PlayerSave().Save();
}

/// The screen after that level, which pays 50 coins and a hint.
Ref<EndGamePanel> Open(Driver& game, int wonLevel) {
    const std::vector rewards{Reward::Of(Coin, 50), Reward::Of(HintToken, 1)};
    // The rewards are noted as unclaimed before the screen opens. The killed run further down
    // relies on such a claim being paid at the next start.
    Game::RewardHandler::SetUnclaimed(Game::EGameMode::Normal, rewards);
    Game::LevelSession session;
    session.Level = wonLevel;
    UI::PanelManager::Open<EndGamePanel>(UI::Key::EndGamePanel, session, 3, rewards).Forget();
    // Opening is not awaited, so a few frames must pass before the instance is used.
    game.Frames(5);
    EndGamePanel::Instance->willCloseOtherPanelWhenDeactive = false;
    return EndGamePanel::Instance;
}

void Leave(Driver& game) {
    // Next does nothing until the rewards show, so a tap without this wait could be lost.
    game.Wait(1);
    game.Tap("Next");
}

// The first case wins a real level to reach the screen, while the second opens it directly for a
// level that asks for a rating.
const ScreenCases EndScreens{
    {"EndGamePanel",
     [](Driver& game) {
         EnterLevel(game, 4);
         WinLevel(game);
         game.UntilScreen("EndGamePanel");
         game.Wait(0.6f);
     },
     "Next"},
    {"RatePanel",
     [](Driver& game) {
         StartAtHome(game);
         Open(game, RatedLevel);
         Leave(game);
         game.Tap("Star4");
     },
     "Rate"},
};

TEST(EndGame, TheMultiplierFollowsTheLevelAndTheChance) {
    struct Case {
        int level;
        const char* chance;
        const char* offer;
    };
    Phone().Run([](Driver& game) {
        StartAtHome(game);
        // The chance is that of x2: at level 4 a chance of 1 gives x2, and at level 11 a chance of
        // 0 gives x3. Level 10 gives x3 even with a chance of 1, and level 3 has no button at all.
        for (const Case& each :
             {Case{3, "1", ""}, {4, "1", "Claim x2"}, {10, "1", "Claim x3"}, {11, "0", "Claim x3"}}) {
            SetConfig("EndGame_X2Chance", each.chance);
            const auto screen = Open(game, each.level);
            game.Wait(1);
            const auto button = game.FindButton("Multiply");
            // A missing button counts as an empty text, which is how the first case expects no
            // offer.
            EXPECT_EQ(button ? button->text : "", each.offer) << each.level;
            screen->Close();
            game.UntilScreenGone("EndGamePanel");
        }
    });
}

/// Next tapped while the stars and rewards still come in does nothing, and is not kept for later either; once the
/// rewards show, one tap pays them and goes on.
TEST(EndGame, NextDoesNothingUntilTheRewardsShow) {
    Phone().Run([](Driver& game) {
        StartAtHome(game);
        int continued = 0;
        const auto screen = Open(game, 4);
        screen->onNext = [&] { ++continued; };
        game.Until([&] { return game.FindButton("Next").has_value(); }, "Next");
        // The place is kept as pixels, so that the taps below land there whatever state the button
        // is in.
        const Vec2 next = game.FindButton("Next")->pixels.Centre();
        // Empties the event list, so the event looked for below can only come from this wait.
        game.TakeEvents();
        // Taps once per poll and reports whether the rewards have shown. Every early tap therefore
        // has to be ignored for the count to stay at 0.
        const auto tapUntilTheRewardsShow = [&] {
            game.Press(next);
            game.Release();
            return std::ranges::count(game.TakeEvents(), "OnEndGameShow") > 0;
        };
        game.Until(tapUntilTheRewardsShow, "the rewards", 3);
        // A tap kept for later would take effect within these two seconds.
        game.Wait(2);
        EXPECT_EQ(continued, 0);
        EXPECT_TRUE(game.IsOpen("EndGamePanel"));
        EXPECT_EQ(Balance(Coin), 0);

        game.Tap("Next");
        // A second tap at the same place must neither pay again nor go on twice.
        game.Tap(next);
        game.UntilScreenGone("EndGamePanel");
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(Balance(Coin), 50);
    });
}

/// A sale that comes up over the win screen takes no tap while it opens: a tap meant for Next, or one on the sale's
/// own cross as it springs in, does nothing.
TEST(EndGame, ASaleThatComesUpOverItTakesNoTapWhileItOpens) {
    Phone().Run([](Driver& game) {
        StartAtHome(game);
        int continued = 0;
        const auto screen = Open(game, 4);
        screen->onNext = [&] { ++continued; };
        // By now the win screen would accept Next, so a tap that slipped through the sale would be
        // counted.
        game.Wait(2);
        const Vec2 next = game.FindButton("Next")->pixels.Centre();
        UI::PanelManager::Open<HomeSalePanel>(UI::Key::HomeSalePanel).Forget();
        game.Until([&] { return game.IsOpen("HomeSalePanel"); }, "the sale");
        const UI::Panel& sale = *UI::PanelManager::Instance->Stack().back();
        // Aimed at the cross's position at this very moment, while the sale is still opening.
        game.Tap(Driver::ToPixels(sale.Root().Find("Close")->Position()));
        game.Tap(next);
        game.Wait(1);
        EXPECT_EQ(continued, 0);
        EXPECT_EQ(game.Screens().back(), "HomeSalePanel");
        EXPECT_EQ(Balance(Coin), 0);
        // Once the sale is fully open, the same cross does close it.
        game.Tap("Close");
        game.UntilScreenGone("HomeSalePanel");
    });
}

TEST(EndGame, OnlyAWatchedAdvertisementMultipliesAndOnlyOnce) {
    Phone phone;
    phone.Run([](Driver& game) {
        StartAtHome(game);
        SetConfig("EndGame_X2Chance", "1");
        int continued = 0;
        const auto screen = Open(game, 4);
        screen->onNext = [&] { ++continued; };
        game.Wait(3);
        game.Tap("Multiply");
        // A skipped advertisement leaves the reward at 50 and the button can be used again later.
        // Only the watched one doubles it, and then the button is disabled.
        SkipAd(game);
        EXPECT_TRUE(game.Shows("+50"));
        game.Wait(5);
        game.Tap("Multiply");
        WatchAd(game);
        game.Wait(1);
        EXPECT_TRUE(game.Shows("+100"));
        EXPECT_FALSE(game.FindButton("Multiply")->enabled);
        game.Tap("Next");
        // Tapped right after Next to show that two ways out still pay and continue only once.
        game.Tap(game.FindButton("Home")->pixels.Centre());
        game.UntilScreenGone("EndGamePanel");
        EXPECT_EQ(continued, 1);
        EXPECT_EQ(Balance(Coin), 100);
        EXPECT_EQ(Balance(HintToken), 2);

        Open(game, 5);
        game.Wait(5);
        game.Tap("Multiply");
        WatchAd(game);
        game.Wait(1);
        // Killed after the multiplying but before Next, so the reward is still unpaid at this
        // point.
        Phone::Kill();
    });
    phone.Run([](Driver& game) {
        UntilStarted(game);
        // The next start pays the open claim as multiplied, 150 for the 50 coins, on top of the
        // 100 already held.
        EXPECT_EQ(Balance(Coin), 100 + 150);
    });
}

TEST(EndGame, ARatingIsAskedForOnceAndOnlyFiveStarsLeadToTheStore) {
    // 0 stands for leaving the panel without choosing a star, which is reported as a rating of 0.
    for (const int stars : {0, 4, 5}) {
        Phone().Run([stars](Driver& game) {
            StartAtHome(game);
            Open(game, RatedLevel);
            Leave(game);
            game.UntilScreen("RatePanel");
            EXPECT_FALSE(game.FindButton("Rate")->enabled);
            if (stars == 0) {
                game.Back();
            } else {
                game.Tap(fmt::format("Star{}", stars));
                game.Tap("Rate");
            }
            if (stars == 5) {
                game.Tap("ReviewSubmit");
            }
            game.UntilScreenGone("EndGamePanel");
            const auto events = Journalled("analytics", fmt::format("Rate_Level_{}", RatedLevel));
            // Five stars bring one further step and with it a third report. The ASSERT also guards
            // the reading of the second entry below.
            ASSERT_EQ(events.size(), stars == 5 ? 3 : 2);
            EXPECT_EQ(events[1]["Star"], std::to_string(stars));

            // The same level again: the screen must close without a rating panel, which nobody
            // would answer here.
            Open(game, RatedLevel);
            Leave(game);
            game.UntilScreenGone("EndGamePanel");
        });
    }
}

}  // namespace
