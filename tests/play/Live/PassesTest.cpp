/*
 * Plays the season mission, the quarterly season pass and the event pass from unlock to payout,
 * across kills, ends of season and a changed configuration. ReachTwoTiers gives a pass its tokens,
 * saves, and notes the balances; ExpectPaid later compares against those notes, often in another
 * run of the phone. That pair shows that a reward is paid exactly once, whether it was claimed by
 * hand or handed out when the pass ended. OpenPass and Leave keep the taps in step with the
 * screens. The cases at the end open the panels by themselves.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/Passes/Pass.h"
#include "Game/Live/Passes/PassAnnouncements.h"
#include "Game/Live/Passes/PassPanels.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {

using DataManagement::EResource;
using Drive::Driver;
using enum Pass::ETrack;

/// A slot ignores taps for this long after the start.
constexpr float SlotRestSeconds = 5;

// Waits out the slots' rest as well, so the caller's next tap on a slot counts.
void OpenPass(Driver& game, std::string_view button, const std::string& screen) {
    game.Tap(button);
    game.UntilScreen(screen);
    game.Wait(SlotRestSeconds);
}

// Returns only when the screen has gone, so a later wait for a screen of the same name cannot be
// met by this one.
void Leave(Driver& game, const std::string& screen, std::string_view button) {
    game.UntilScreen(screen);
    game.Tap(button);
    game.UntilScreenGone(screen);
}

/// What the first two tiers of the free track hold is 30 coins and one booster.
void ExpectPaid(const Phone& phone, EResource booster) {
    // The exact sum catches a reward paid twice as well as one that was lost.
    EXPECT_EQ(Balance(EResource::Coin), phone.notes["coins"].get<int>() + 30);
    EXPECT_EQ(Balance(booster), phone.notes["boosters"].get<int>() + 1);
}

void ReachTwoTiers(Phone& phone, const Pass& pass, EResource booster) {
    // Index 1 is the second tier, so the balance is just enough for two. For the season mission,
    // whose tiers begin at 5 and 15, that is 15 tokens.
    SetBalance(pass.token, pass.Requirements()[1].value);
    Service::PlayerDataService::Save();
    // The notes have to be taken before a reward is claimed, since ExpectPaid adds the two tiers'
    // contents to them.
    phone.notes["coins"] = Balance(EResource::Coin);
    phone.notes["boosters"] = Balance(booster);
}

TEST(SeasonMission, RunsFromItsUnlockToBothTracksPayout) {
    Phone phone;
    phone.Run([](Driver& game) {
        StartAtLevel(game, 10, Introductions::Unseen);
        game.Wait(2);
        game.Tap("Mission");
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows("Finish level 10 to unlock"));
        game.Tap("Play");
        WinLevel(game);
        Leave(game, "SeasonMissionStartPanel", "Close");
        LeaveEndScreen(game, "Next");
        WinLevel(game);
        LeaveEndScreen(game, "Home");
        game.UntilScreen("HomePanel");
        // Winning two levels has to be enough for the first free tier.
        ASSERT_TRUE(Pass::Mission.CanClaim(Free, 0));
        game.Wait(1);
        EXPECT_TRUE(game.FindButton("Mission")->button->Root().Find("NoticeIcon")->IsActive());

        OpenPass(game, "Mission", "SeasonMissionPanel");
        const int coins = Balance(EResource::Coin);
        // Free2 must pay no coins and open no reward. Free0 is tapped twice but may pay its 30
        // coins and be reported only once.
        game.Tap("Free2");
        game.Tap("Free0");
        // Outlasts the slot's rest, so the second tap on Free0 really reaches the slot and is
        // refused because the tier has been claimed.
        game.Wait(SlotRestSeconds + 1);
        game.Tap("Free0");
        game.Wait(2);
        EXPECT_EQ(Balance(EResource::Coin), coins + 30);
        EXPECT_FALSE(game.IsOpen("RewardPanel"));
        EXPECT_EQ(Journalled("analytics", "SeasonMission_Free_0").size(), 1);

        // While the paid track is locked, a tap on one of its slots leads to the offer instead of
        // a reward.
        game.Tap("Vip0");
        game.UntilScreen("SeasonMissionOfferPanel");
        game.Tap("BuySeasonPass");
        ConfirmPurchase(game);
        Leave(game, "RewardPanel", "Claim");
        game.Wait(2);
        // The bonus screen does not have to appear after a purchase, but if it does it would cover
        // the slots.
        if (game.IsOpen("IAPBonusRewardPanel")) {
            Leave(game, "IAPBonusRewardPanel", "Claim");
        }
        EXPECT_FALSE(game.FindButton("GetVip"));
        // Read after the purchase's own rewards, so the 200 coins below come from the slot alone.
        const int beforeVip = Balance(EResource::Coin);
        game.Tap("Vip0");
        game.Wait(3);
        EXPECT_EQ(Balance(EResource::Coin), beforeVip + 200);
    });
}

TEST(SeasonMission, AClaimSurvivesAKillWhileItsCoinsFly) {
    Phone phone;
    phone.Run([&](Driver& game) {
        StartAtLevel(game, 12);
        ReachTwoTiers(phone, Pass::Mission, EResource::UndoToken);
        OpenPass(game, "Mission", "SeasonMissionPanel");
        game.Tap("Free1");
        Leave(game, "RewardPanel", "Claim");
        game.Tap("Free0");
        // Confirms that the coins are still on their way. If they had already been counted in, the
        // kill would not test the claim in mid-flight.
        EXPECT_LT(Balance(EResource::Coin), phone.notes["coins"].get<int>() + 30);
        Phone::Kill();
    });
    phone.Run([&](Driver& game) {
        UntilStarted(game);
        ExpectPaid(phone, EResource::UndoToken);
        EXPECT_FALSE(Pass::Mission.HasRewardToClaim());
    });
}

TEST(SeasonMission, AMonthsEndPaysOnceWhereverTheGameIsKilled) {
    // One phone is prepared in December and copied for each round, so all three kills start from
    // the same save.
    Phone december;
    december.options.now = "2026-12-31T23:00:00";
    december.Run([&](Driver& game) {
        StartAtLevel(game, 12);
        ReachTwoTiers(december, Pass::Mission, EResource::UndoToken);
        game.Frames();
    });
    // The pop-ups in the order in which the new month shows them. Each round taps through those
    // before its own and is killed while its own is open.
    const std::pair<std::string, std::string> popUps[] = {
        {"SeasonMissionEndPanel", "Collect"}, {"RewardPanel", "Claim"}, {"SeasonMissionStartPanel", "Join"}};
    for (const auto& killedOn : popUps) {
        SCOPED_TRACE(killedOn.first);
        Phone phone;
        phone.CopyFrom(december);
        phone.options.now = "2027-01-01T00:05:00";
        phone.Run([&](Driver& game) {
            for (const auto& [screen, button] : popUps) {
                game.UntilScreen(screen);
                if (screen == killedOn.first) {
                    Phone::Kill();
                }
                game.Tap(button);
            }
        });
        phone.Run([&](Driver& game) {
            UntilStarted(game);
            game.Wait(2);
            // The balances were noted on the December phone before its season ended, so that is
            // the phone to compare with.
            ExpectPaid(december, EResource::UndoToken);
            EXPECT_EQ(Balance(EResource::ScrewToken), 0);
            EXPECT_EQ(PlayerSave().seasonMissionData->title, "New Year");
            EXPECT_EQ(PlayerSave().seasonMissionData->index, 1);
        });
    }
}

TEST(SeasonMission, EndsUnderTheOpenScreenAndChangesOnceAtATime) {
    Phone phone;
    // Fifteen seconds before the month ends, so the season runs out while its screen is open.
    phone.options.now = "2026-11-30T23:59:45";
    phone.Run([&](Driver& game) {
        StartAtLevel(game, 12);
        SetBalance(EResource::SeasonPassToken, 1);
        // Five tokens reach the first tier. With the paid track open, its end is worth 30 coins
        // from the free track and 200 from the paid one.
        SetBalance(EResource::ScrewToken, 5);
        const int coins = Balance(EResource::Coin);
        OpenPass(game, "Mission", "SeasonMissionPanel");
        EXPECT_TRUE(game.Shows("0D 0h:0m"));
        game.Until([&] { return game.Shows("Ended"); }, "the season's end");
        Leave(game, "SeasonMissionPanel", "Close");
        game.Tap("Mission");
        game.UntilScreen("SeasonMissionEndPanel");
        // Announces the home screen again while the end screen is up. The season must not be
        // settled a second time, and the tokens stay until the player collects.
        Messenger::Broadcast<EventKey::OnHomeLoaded>(1);
        EXPECT_EQ(Balance(EResource::ScrewToken), 5);
        game.Tap("Collect");
        Leave(game, "RewardPanel", "Claim");
        Leave(game, "SeasonMissionStartPanel", "Join");
        game.UntilScreen("SeasonMissionPanel");
        // December has 31 days, and a few seconds of it have passed.
        EXPECT_TRUE(game.Shows("30D 23h:59m"));
        EXPECT_EQ(Balance(EResource::Coin), coins + 30 + 200);
        EXPECT_EQ(PlayerSave().seasonMissionData->index, 1);
        // The paid track was bought for the old season, so the new one starts with it locked.
        EXPECT_TRUE(Pass::Mission.IsLocked(Vip));
        EXPECT_TRUE(game.FindButton("GetVip"));
    });
}

TEST(SeasonPass, RunsByTheQuarterForAnOldSave) {
    Phone phone;
    phone.options.now = "2024-03-15T00:00:00";
    phone.Run([](Driver& game) {
        StartAtLevel(game, 12);
        // Storing this data under the season mission's key is what makes the save an old one,
        // which the next run has to recognise.
        DataManagement::SeasonPassData old;
        old.saveKey = DataManagement::SaveKey::SeasonMissionData;
        old.Save();
        SetBalance(EResource::ScrewToken, 7);
        Service::PlayerDataService::Save();
        game.Frames();
    });
    phone.Run([&](Driver& game) {
        game.UntilScreen("SeasonPassStartPanel");
        EXPECT_TRUE(game.Shows("Spring Season 2024 has started!"));
        // Starting the quarterly season must not cost the player the tokens already held.
        EXPECT_EQ(Balance(EResource::ScrewToken), 7);
        Leave(game, "SeasonPassStartPanel", "Close");
        EXPECT_FALSE(game.FindButton("Mission"));
        ReachTwoTiers(phone, Pass::Season, EResource::UndoToken);
        OpenPass(game, "Season", "SeasonPassPanel");
        // From 15 March to 1 April there are 17 days, less the seconds already played.
        EXPECT_TRUE(game.Shows("16D 23h:59m"));
        // Claimed by hand before the season ends, so the end has to pay only what remains. The
        // total that ExpectPaid checks stays the same.
        game.Tap("Free0");
        game.Tap("Vip0");
        game.UntilScreen("SeasonPassOfferPanel");
    });
    phone.options.now = "2024-04-01T00:00:00";
    phone.Run([](Driver& game) {
        game.UntilScreen("SeasonPassEndPanel");
        EXPECT_TRUE(game.Shows("Spring Season 2024 has ended!"));
        Phone::Kill();
    });
    // The kill came on the end screen, yet this run goes straight to the new season with the old
    // one paid.
    phone.Run([&](Driver& game) {
        game.UntilScreen("SeasonPassStartPanel");
        EXPECT_TRUE(game.Shows("Summer Season 2024 has started!"));
        ExpectPaid(phone, EResource::UndoToken);
        EXPECT_EQ(Balance(EResource::ScrewToken), 0);
    });
}

TEST(EventPass, IsExplainedOnceAndEndsWithItsSwitch) {
    Phone phone;
    phone.Run([&](Driver& game) {
        StartAtLevel(game, 24, Introductions::Unseen);
        Leave(game, "SeasonMissionStartPanel", "Close");
        // The event does not introduce itself on the home screen.
        EXPECT_EQ(game.Screens(), std::vector<std::string>{"HomePanel"});
        ReachTwoTiers(phone, Pass::Event, EResource::UnscrewToken);
        game.Tap("Event");
        // The explanation comes with the first tap on Event. The second, through OpenPass, has to
        // lead directly to the pass.
        Leave(game, "EventPassTutorialPanel", "Ok");
        Leave(game, "EventPassPanel", "Close");
        // The extra half minute keeps the display at 2d 3:5 while the screen opens and the slots
        // rest.
        SetConfig("EventEndDate", std::to_string(TimeManager::Now().AddDays(2).AddHours(3).AddMinutes(5.5).Ticks()));
        OpenPass(game, "Event", "EventPassPanel");
        EXPECT_TRUE(game.Shows("2d 3:5"));
        // A date that cannot be read must not end the event: the screen says that it is on, and
        // the claim below still counts.
        SetConfig("EventEndDate", "soon");
        game.Tap("Free0");
        game.Wait(3);
        EXPECT_TRUE(game.Shows("Now on!"));
        EXPECT_EQ(Journalled("analytics", "EventMission_Free_0").size(), 1);
        // Switching the event off ends it, but the payout comes with the next start.
        SetConfig("EventPass_Enable", "false");
        game.Frames();
    });
    phone.Run([](Driver& game) {
        UntilStarted(game);
        game.UntilScreen("EventPassEndPanel");
        EXPECT_EQ(game.Screens().back(), "EventPassEndPanel");
        EXPECT_TRUE(game.Shows("120"));
        Phone::Kill();
    });
    phone.Run([&](Driver& game) {
        UntilStarted(game);
        game.Wait(2);
        ExpectPaid(phone, EResource::UnscrewToken);
        EXPECT_EQ(Balance(EResource::EventToken), 0);
        EXPECT_TRUE(PlayerSave().eventPassData.IsReady());
        EXPECT_FALSE(game.FindButton("Event"));
    });
}

TEST(Pass, MeasuresProgressFromTierToTier) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 12);
        // The first tiers lie at 5, 15 and 25 tokens.
        for (const auto& [tokens, reached, progress] :
             {std::tuple{0, 0, 0.0f}, {4, 0, 0.8f}, {15, 2, 2.0f}, {17, 2, 2.2f}, {9999, 20, 20.0f}}) {
            // Progress is the number of tiers reached plus the share of the way to the next. 4 of
            // the first 5 tokens give 0.8; 17 is 2 tokens into the 10 between 15 and 25, which
            // gives 2.2. Past the last tier it stays at 20.
            SetBalance(EResource::ScrewToken, tokens);
            EXPECT_EQ(Pass::Mission.ReachedCount(), reached) << tokens;
            EXPECT_FLOAT_EQ(Pass::Mission.Progress(), progress) << tokens;
        }
    });
}

/// A row for a screen that a player well into both passes sees.
template <class Screen, class... Args>
ScreenCase Row(const std::string& name, Args... args) {
    // The name is both the case's name and the prefab's, so it has to match a prefab. The
    // arguments are captured by value because the case runs long after this call.
    return {name, [=](Driver& game) {
                StartAtLevel(game, 24);
                game.Wait(1);
                SetBalance(EResource::ScrewToken, 19);
                SetBalance(EResource::EventToken, 150);
                // Shows a claimed slot beside one still to be claimed: 19 tokens reach two tiers.
                PlayerSave().seasonMissionData->GetPass(Free)->Claim(0);
                UI::PanelManager::Open<Screen>(fmt::format("UI/{}.prefab", name), args...).Forget();
            }};
}

// The season's start screen gets the second quarter and its end screen the first, as they would
// follow each other in play.
const ScreenCases screens{
    {"HomePanel_EventUnlocked",
     [](Driver& game) {
         StartAtLevel(game, 24, Introductions::Unseen);
         Leave(game, "SeasonMissionStartPanel", "Close");
     },
     ScreenCase::Never},
    Row<PassPanel>("SeasonPassPanel"),
    Row<PassPanel>("SeasonMissionPanel"),
    Row<PassPanel>("EventPassPanel"),
    Row<PassOfferPanel>("SeasonPassOfferPanel"),
    Row<PassOfferPanel>("SeasonMissionOfferPanel"),
    Row<PassOfferPanel>("EventPassOfferPanel"),
    Row<SeasonPassStartPanel>("SeasonPassStartPanel", Quarter{2, 2024}),
    Row<SeasonMissionStartPanel>("SeasonMissionStartPanel"),
    Row<SeasonPassEndPanel>("SeasonPassEndPanel", 240, Quarter{1, 2024}),
    Row<PassEndPanel>("SeasonMissionEndPanel", 240),
    Row<PassEndPanel>("EventPassEndPanel", 1250),
    Row<PassTutorialPanel>("SeasonMissionTutPanel"),
    Row<PassTutorialPanel>("EventPassTutorialPanel"),
};

}  // namespace
