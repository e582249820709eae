/*
 * Plays the gift box on a simulated phone. The tests set a step list, a reward and a token
 * balance, open the home screen or an ad break, and check the screens and balances that follow.
 * Tokens move a bar along the steps, a full bar opens the box, and claiming pays the reward and
 * takes the tokens that filled it.
 */
#include "Game/Ads/AdBreakPanel.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Screens/Gift/GiftProgress.h"
#include "Game/Screens/Home/HomePanel.h"
#include "Platform/Text.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using Drive::Driver;
using enum DataManagement::EResource;

constexpr auto Box = "GalleryRewardPanel";

/// Three tokens fill the box, which holds 40 coins.
void StartWithTokens(Driver& game, int tokens, const std::string& reward = "Coin,40") {
    UntilSaveLoaded(game);
    SetConfig("GiftBox_Progress", "0;20;50;100");
    SetConfig("GiftBox_Reward", reward);
    SetBalance(GiftToken, tokens);
    SetBalance(Coin, 0);
    PlayerSave().Save();
    StartAtLevel(game, 3);
}

// Being on screen is not enough: the box ignores a claim until it has opened, which the extra
// second covers.
void UntilGiftOpens(Driver& game) {
    game.UntilScreen(Box);
    game.Wait(1);
}

const ScreenCases GiftScreens{
    {Box,
     [](Driver& game) {
         StartWithTokens(game, 3);
         UntilGiftOpens(game);
     },
     "Claim"},
};

TEST(Gift, TheBarRunsInItsLastTokenAndOpensOneBoxForEachFilling) {
    Phone().Run([](Driver& game) {
        StartWithTokens(game, 2);
        // The bar starts one token short, at the step for one token (20), and then runs on to the
        // step for two (50).
        EXPECT_TRUE(game.Shows("20%"));
        game.Wait(3.2f);
        EXPECT_TRUE(game.Shows("50%"));

        SetBalance(GiftToken, 7);
        game.UntilScreen(Box);
        game.Back();
        EXPECT_EQ(Balance(GiftToken), 7) << "it cannot be claimed before it has opened";
        game.Wait(1);
        game.Tap("Claim");
        game.Back();
        game.UntilScreenGone(Box);
        EXPECT_EQ(Balance(Coin), 40);

        UntilGiftOpens(game);
        EXPECT_EQ(std::ranges::count(game.Screens(), Box), 1);
        game.Tap("Double");
        WatchAd(game);
        game.UntilScreenGone(Box);
        game.Wait(2);
        EXPECT_FALSE(game.IsOpen(Box));
        // 40 from the first box and twice 40 from the second make 120; 7 - 3 - 3 leaves 1 token,
        // too few for a third box.
        EXPECT_EQ(Balance(Coin), 120);
        EXPECT_EQ(Balance(GiftToken), 1);
    });
}

TEST(Gift, StepsThatDoNotReadOrPassAWholeBoxGiveWayToTheBuiltInOnes) {
    for (const char* steps : {"0;half;100", "0;2147483647", "0;-20;100"}) {
        SCOPED_TRACE(steps);
        Phone().Run([&](Driver& game) {
            UntilSaveLoaded(game);
            SetConfig("GiftBox_Progress", steps);
            SetBalance(GiftToken, 1);
            StartAtLevel(game, 3);
            game.Wait(3.2f);
            // One token reaches the second entry of the list, so this is the percentage that the
            // built-in steps give.
            const std::string builtIn = Service::DatabaseService::ConfigTable().Get("GiftBox_Progress")->value;
            EXPECT_TRUE(game.Shows(Split(builtIn, ';').at(1) + "%")) << builtIn;
        });
    }
}

TEST(Gift, AKillInMidFlightKeepsTheGiftAndSpendsTheTokens) {
    Phone phone;
    phone.Run([](Driver& game) {
        StartWithTokens(game, 3);
        UntilGiftOpens(game);
        game.Tap("Claim");
        // The next run finds only what the claim had saved by this moment, so the coins and the
        // spent tokens must both be stored at the tap.
        Phone::Kill();
    });
    phone.Run([](Driver& game) {
        UntilStarted(game);
        EXPECT_EQ(Balance(Coin), 40);
        EXPECT_EQ(Balance(GiftToken), 0);
    });
}

TEST(Gift, NoBoxOpensWithoutAReward) {
    Phone().Run([](Driver& game) {
        StartWithTokens(game, 3, "NoSuchItem,1");
        game.Wait(5);
        EXPECT_FALSE(game.IsOpen(Box));
        EXPECT_EQ(Balance(GiftToken), 3);
    });
}

TEST(Gift, TheLastRewardListThatAppliesCounts) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 3);
        SpecialLuckyGiftProgress bar;
        // The third entry's condition is false, so two apply; the later of them wins, giving 2
        // rather than 1 or 3.
        bar.rewardConfigs = {{ConfigValue("", "Coin,1")},
                             {ConfigValue("", "Coin,2"), [] { return true; }},
                             {ConfigValue("", "Coin,3"), [] { return false; }}};
        EXPECT_EQ(bar.GetReward()->value, 2);
    });
}

TEST(Gift, TheAdBreakWaitsForItsGift) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 3);
        SetConfig("AdBreakGift_Progress", "0;80;100");
        SetBalance(AdBreakGiftToken, 2);
        const Task<> pause = AdBreakPanel::Show();
        UntilGiftOpens(game);
        // Time alone must not end the break while the box is open and unclaimed.
        game.Wait(3);
        EXPECT_FALSE(pause.IsDone());
        game.Tap("Claim");
        game.Until([&] { return pause.IsDone(); }, "the end of the break");
        EXPECT_EQ(Balance(AdBreakGiftToken), 0);
    });
}

}  // namespace
