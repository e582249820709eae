/*
 * Plays whole runs of the game on a Phone and checks which advertisement requests get through, how
 * each caller is answered and what state is left behind. Most tests open the gates with
 * StartWithAds, script how the ad networks behave with ScriptOutside, make requests through the
 * one running AdService, and compare the callbacks and the journal with what they expect. Answers
 * are collected in vectors and counters, so that a second answer fails a test just as a missing
 * one does. The waits are tied to the delays and time limits of the screens under test, so a
 * change to those calls for new waits here.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/UI/Input.h"
#include "Game/Ads/AdBreakPanel.h"
#include "Game/Ads/AdNetworkSO.h"
#include "Game/Ads/AdService.h"
#include "Game/Ads/ForceAdNoticePanel.h"
#include "Game/Ads/NativeAdBanner.h"
#include "Game/Ads/ScreenKeys.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/CoinOfferPanel.h"
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Outside/OutsideViews.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using Drive::Driver;
using Service::AdService;
using testing::ElementsAre;

// Dereferences the running game's service, so it can be called only inside a Phone's run, once the
// game has set the instance.
AdService& Ads() {
    return *AdService::Instance;
}

// Replaces the whole advertisement configuration at once, so a value from an earlier call does not
// linger: Configure(0) after Configure(0, 1) also switches skipping off again.
void Configure(int coolDown, int skipAds = 0) {
    using enum Game::GameConfig::EAdConfigProperty;
    // STARTAFTER 5 is the last main level without interstitials: level 5 still gets none, as the
    // AtTheLastFreeLevel row checks, while level 7 of StartWithAds does.
    Ads().adConfig = {{{999, coolDown}}, {{STARTAFTER, 5}, {SKIP_AD, skipAds}}};
}

// The save holds the number of levels won, which is one less than the level being played:
// SetMainLevel(5) stores 4, and SetMainLevel(1) stores 0, a player without a win.
void SetMainLevel(int level) {
    PlayerSave().playData.GetData(Game::EGameMode::Normal).level = level - 1;
}

/// A player for whom every gate is open.
void StartWithAds(Driver& game) {
    // Level 7 lies above both thresholds, STARTAFTER 5 and the OpenAdLevel of 3 set below, so
    // neither holds anything back.
    StartAtLevel(game, 7);
    SetConfig("OpenAdLevel", "3");
    Configure(0);
}

// Checks that a request has cleaned up after itself. An advertisement on screen stops the game's
// time and a pending one can keep a panel open, so a path that ends without undoing this shows up
// here, even if its callback was right.
void ExpectIdle() {
    EXPECT_FALSE(Ads().isBusy);
    EXPECT_FALSE(WaitingPanel::Instance);
    EXPECT_FALSE(AdBreakPanel::Instance);
    EXPECT_EQ(Time::Scale(), 1);
}

// There are two waits in one line: the inner one ends when the panel has been created, the outer
// one when the player has answered it or it is gone. The result is true only for an accepted
// Continue.
Task<bool> OpenNotice() {
    co_return co_await (co_await UI::PanelManager::CreateAsync<ForceAdNoticePanel>(UI::Key::ForceAdNoticePanel))
        ->SetUp();
}

const ScreenCases Screens{{"ForceAdNoticePanel",
                           [](Driver& game) {
                               StartAtLevel(game, 7);
                               // The task is let go because it ends only with the player's answer,
                               // and the screen has to stay open here.
                               OpenNotice().Forget();
                           },
                           "Decline"}};

/// Takes no show, and remembers what it was asked for.
class DecliningNetwork final : public AD::ADNetworkSO {
public:
    void Init() override { isReady = true; }
    bool ShowBanner() override {
        asked += 'B';
        return false;
    }
    // Neither callback is called or kept. Whatever answer the caller of the service gets must
    // therefore come from the service, which is what the Gates test counts.
    bool ShowInterstitial(Result, Action) override {
        asked += 'I';
        return false;
    }
    // Availability is always affirmed, as for the open and native kinds, so that a letter missing
    // from the record points to a gate in the service and not to a network with nothing to offer.
    bool IsRewardAvailable() const override { return true; }
    bool ShowRewardedAd(const std::string&, const std::string&, Result) override {
        asked += 'R';
        return false;
    }
    bool IsOpenAdAvailable() const override { return true; }
    bool ShowOpenAd(Result) override {
        asked += 'O';
        return false;
    }
    bool IsNativeAdLoaded() const override { return true; }
    // Hands out nothing although IsNativeAdLoaded says yes, so the request is recorded and the
    // service has to cope with an empty pointer.
    std::shared_ptr<Platform::NativeAd> GetCurrentNativeAd() override {
        asked += 'N';
        return nullptr;
    }

    // One letter for each request, in the order of arrival. A request made twice or out of turn
    // changes the string as much as a missing one.
    std::string asked;
};

// One row of the Gates test: a single obstacle put in the way of a player for whom everything else
// is open, and the requests that still have to reach the network.
struct Gate {
    std::string name;
    // Runs inside the game after the service has been set up, so it may use Ads(), the save and
    // the device.
    Action close;
    std::string passing;  ///< Banner, Native, Open, Interstitial, Rewarded.
    // True where the service is to grant the reward by itself. In the Skipped row the network sees
    // no R, yet the caller is told true.
    bool isRewardFree = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// message instead of the bytes of the struct.
void PrintTo(const Gate& gate, std::ostream* out) {
    *out << gate.name;
}

class Gates : public testing::TestWithParam<Gate> {};

// Makes one request of each kind behind the row's closed gate. The declining network records what
// came through, and the callbacks show that a caller whose advertisement was held back or declined
// is still answered exactly once.
TEST_P(Gates, LetTheRightKindsThroughAndEveryRequestIsAnswered) {
    Phone().Run([](Driver& game) {
        StartWithAds(game);
        // Without the break that otherwise comes before an interstitial, its request is settled
        // within the one second allowed for it below.
        SetConfig("AdBreakEnable", "false");
        const auto network = std::make_shared<DecliningNetwork>();
        // The declining network is alone in the list while Init runs. The others are put back
        // behind it afterwards, so it stays the first to be asked.
        const auto replaced = std::exchange(Ads().ads, {network});
        Ads().Init(true);
        Ads().ads.insert(Ads().ads.end(), replaced.begin(), replaced.end());
        game.Frames(2);
        // Set again after Init and the two frames, so that the row's own gate is the only one
        // closed, whatever the set-up did to the configuration.
        Configure(0);
        GetParam().close();
        // Forgets what was asked during the set-up, while all gates were still open. Without this,
        // letters from before the gate closed would be counted.
        network->asked.clear();

        int closes = 0;
        std::vector<bool> rewards;
        // The order of the calls fixes the order of the letters: banner, native, open,
        // interstitial, rewarded, hence BNOIR when all of them pass.
        Ads().ShowBanner();
        Ads().GetNativeAd();
        Ads().ShowOpenAd();
        // Leaves the request time to come to its end, so that the next one does not meet a busy
        // service.
        game.Wait(1);
        Ads().ShowInterstitial([&] { ++closes; });
        game.Wait(1);
        Ads().ShowRewardedAd("test", [&](bool rewarded) { rewards.push_back(rewarded); });
        game.Wait(1.2f);
        EXPECT_EQ(network->asked, GetParam().passing);
        // Game flow goes on from this callback, so it has to come once even when no interstitial
        // was allowed.
        EXPECT_EQ(closes, 1);
        EXPECT_THAT(rewards, ElementsAre(GetParam().isRewardFree));
        ExpectIdle();
    });
}

// Rows sit on the edge of a rule where there is one. At main level 7 six levels are won, and an
// OpenAdLevel of 7 still holds the app-open advertisement back. The last parameter turns each
// row's name into the test's name, so names must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ads, Gates,
    testing::Values(Gate{"AllOpen", [] {}, "BNOIR"}, Gate{"AdsRemoved", [] { Ads().RemoveAd(); }, "R"},
                    Gate{"Skipped", [] { Configure(0, 1); }, "N", true},
                    Gate{"Offline", [] { Platform::ThisDevice().online = false; }, "BNOR"},
                    Gate{"CoolingDown", [] { Configure(60); }, "BNOR"},
                    Gate{"AtTheLastFreeLevel", [] { SetMainLevel(5); }, "BNOR"},
                    Gate{"BeforeTheFirstWin",
                         [] {
                             // With no level won, an OpenAdLevel of 0 does not let the app-open
                             // advertisement through either: the first win is a condition of its
                             // own. The interstitial is missing because level 1 is not past
                             // STARTAFTER 5.
                             SetMainLevel(1);
                             SetConfig("OpenAdLevel", "0");
                         },
                         "BNR"},
                    Gate{"BelowTheOpenAdLevel", [] { SetConfig("OpenAdLevel", "7"); }, "BNIR"},
                    Gate{"BlockedAndNotShortened",
                         [] {
                             Ads().BlockOpenAd(100);
                             Ads().BlockInterstitialAd(100);
                             // A shorter block must not replace a longer one. If this 0 overrode
                             // the 100 before it, the interstitial would pass and the record would
                             // read BNIR.
                             Ads().BlockInterstitialAd(0);
                         },
                         "BNR"},
                    Gate{"MemoryEqualToTheRequirement", [] { Platform::ThisDevice().memoryMegabytes = 1024; }, "R"},
                    Gate{"TinyMemory", [] { Platform::ThisDevice().memoryMegabytes = 256; }, ""},
                    Gate{"FourMemoryWarnings",
                         [] {
                             // After four warnings the banner, native and app-open kinds are given
                             // up, while the interstitial and the rewarded video are still asked
                             // for.
                             for (int warning = 0; warning < 4; ++warning) {
                                 Engine::Input::onLowMemory();
                             }
                         },
                         "IR"}),
    [](const auto& row) { return row.param.name; });

TEST(TestAdController, ListedFirstServesEveryRequestAsWatchedWithoutShowingAnything) {
    Phone().Run([](Driver& game) {
        StartWithAds(game);
        SetConfig("AdBreakEnable", "false");
        Ads().ads.front()->active = true;
        Ads().Init(true);
        game.Frames(2);
        Configure(0);

        int closes = 0;
        std::vector<bool> rewards;
        Ads().ShowInterstitial([&] { ++closes; });
        // Waits for the service to be idle as well as for the callback, because a rewarded request
        // made while it is busy could be turned away with false.
        game.Until([&] { return closes > 0 && !Ads().isBusy; }, "the interstitial", 5);
        Ads().ShowRewardedAd("test", [&](bool rewarded) { rewards.push_back(rewarded); });
        game.Until([&] { return !rewards.empty(); }, "the rewarded video", 5);
        game.Wait(1);
        EXPECT_EQ(closes, 1);
        EXPECT_THAT(rewards, ElementsAre(true));
        // Banners may have reported impressions before the controller took over. An entry of
        // another format would mean that a real advertisement was shown; no entries at all are
        // fine too.
        for (const Json& impression : Journalled("analytics", "ad_impression")) {
            EXPECT_EQ(impression["ad_format"], "banner");
        }
        ExpectIdle();
    });
}

TEST(RewardedAd, PaysOnlyWhenWatchedToItsEndAndItsImpressionIsReported) {
    Phone().Run([](Driver& game) {
        StartWithAds(game);
        // Rewarded videos outlive the removal of advertisements. Removing the other kinds keeps
        // their impressions out of the journal, which is compared as a whole below.
        Ads().RemoveAd();
        std::vector<bool> answers;
        const auto ask = [&] {
            Ads().ShowRewardedAd("x2_reward", [&](bool rewarded) { answers.push_back(rewarded); });
        };
        // Both requests are made in the same frame. The second is answered false at once, and the
        // first stays open and is answered only after the video.
        ask();
        ask();
        EXPECT_THAT(answers, ElementsAre(false)) << "a repeat is turned away";
        game.Wait(2.5f);
        ShootIfAsked(game, "RewardedAd");
        EXPECT_EQ(Time::Scale(), 0);
        WatchAd(game);
        game.Wait(2.5f);
        EXPECT_EQ(Json(Journalled("analytics", "ad_impression")),
                  Json::parse(R"([{"ad_platform":"ironSource","ad_network":"sample_network",
            "ad_unit_name":"sample_rewarded","ad_format":"rewarded_video","placement":"x2_reward","currency":"USD","value":0.015,
            "level_mode":"Tracking_Level","level":"7"}])"));
        EXPECT_EQ(Journalled("analytics", "ad_revenue_sdk").at(0)["level"], "71");
        EXPECT_EQ(Journalled("attribution", "event").size(), 2u);

        ask();
        SkipAd(game);
        // In order: the repeat that was turned away, the video watched to its end, the video
        // skipped. Two videos were started and one finished, which the counts below repeat.
        EXPECT_THAT(answers, ElementsAre(false, true, false));
        EXPECT_EQ(Journalled("analytics", "AD_START_Reward").size(), 2u);
        EXPECT_EQ(Journalled("analytics", "AD_FINISH_Reward").size(), 1u);
        EXPECT_EQ(AdService::TotalRewardedVideoCount(), 1);
        ExpectIdle();
    });
}

TEST(RewardedAd, BehindAnOffersButtonBringsCoinsOnlyWhenWatched) {
    Phone().Run([](Driver& game) {
        StartWithAds(game);
        const auto coins = [] { return PlayerSave().resourceData.Get(DataManagement::EResource::Coin); };
        const int before = coins();
        // Skipping comes first and pays nothing, so both turns can be compared with the same
        // starting balance: before + 0, then before + 100.
        for (const bool watches : {false, true}) {
            CoinOfferPanel::OpenOfferOrShop();
            game.UntilScreen("CoinOfferPanel");
            game.Tap("Ad");
            watches ? WatchAd(game) : SkipAd(game);
            game.UntilScreenGone("CoinOfferPanel");
            EXPECT_EQ(coins(), before + (watches ? 100 : 0));
            game.Wait(1);
        }
    });
}

TEST(RewardedAd, WhoseRewardComesAfterItClosedPaysOnlyWithinTwoSeconds) {
    Phone().Run([](Driver& game) {
        StartWithAds(game);
        // The delay is that between the closing of the video and its reward: 1 s is inside the two
        // seconds of grace, 2.5 s is outside.
        for (const auto& [delay, pays] : {std::pair{1.0, true}, {2.5, false}}) {
            ScriptOutside({{"rewarded.reward", {{"delay", delay}}}});
            std::vector<bool> answers;
            Ads().ShowRewardedAd("test", [&](bool rewarded) { answers.push_back(rewarded); });
            game.Wait(2.5f);
            WatchAd(game);
            // Outlasts the longer delay, so a late reward arrives while answers still exists and
            // would be seen as a second answer. The callback holds a reference to that vector,
            // which ends with this turn of the loop.
            game.Wait(4);
            EXPECT_THAT(answers, ElementsAre(pays)) << delay;
            ExpectIdle();
        }
    });
}

TEST(RewardedAd, ThatNeverLoadsOrShowsIsAnsweredOnce) {
    Phone().Run([](Driver& game) {
        StartWithAds(game);
        for (const Json& script :
             {Json{{"rewarded.load", "never"}}, Json{{"rewarded.show", "never"}}, Json{{"rewarded.show", "fail"}}}) {
            ScriptOutside(script);
            std::vector<bool> answers;
            Ads().ShowRewardedAd("test", [&](bool rewarded) { answers.push_back(rewarded); });
            // Nothing from outside ends the first two cases, so the service's own time limits have
            // to, within 12 s altogether.
            game.Until([&] { return !answers.empty(); }, script.dump(), 12);
            // Leaves time for a wrong second answer to arrive before the vector is compared.
            game.Wait(0.5f);
            EXPECT_THAT(answers, ElementsAre(false));
            ExpectIdle();
        }
    });
}

TEST(Interstitial, FollowsItsBreakAndOneThatNeverShowsLetsTheGameGoOn) {
    Phone().Run([](Driver& game) {
        StartWithAds(game);
        const int coins = PlayerSave().resourceData.Get(DataManagement::EResource::Coin);
        int closes = 0;
        // Asks for the advertisement in advance, so that it is ready when the break ends.
        Ads().LoadInterstitial();
        Ads().ShowInterstitial([&] { ++closes; });
        game.Wait(0.8f);
        ShootIfAsked(game, "AdBreak");
        EXPECT_TRUE(game.Shows("Ad Break"));
        WatchAd(game);
        EXPECT_EQ(closes, 1);
        // The break before the interstitial pays 10 coins.
        EXPECT_EQ(PlayerSave().resourceData.Get(DataManagement::EResource::Coin), coins + 10);

        ScriptOutside({{"interstitial.show", "never"}});
        Ads().ShowInterstitial([&] { ++closes; });
        // Long enough for the second break and for the service to give up waiting for the show.
        // The callback then brings closes to 2, while the total stays at 1 because nothing was
        // shown.
        game.Wait(8.5f);
        EXPECT_EQ(closes, 2);
        EXPECT_EQ(Ads().TotalInterstitialCount(), 1);
        ExpectIdle();
    });
}

TEST(Interstitial, IsCalledOffByBuyingNoAdsDuringItsBreak) {
    Phone().Run([](Driver& game) {
        StartWithAds(game);
        int closes = 0;
        Ads().LoadInterstitial();
        Ads().ShowInterstitial([&] { ++closes; });
        // Still within the break, whose panel carries the purchase button.
        game.Wait(1.5f);
        game.Tap("BuyRemoveAds");
        ConfirmPurchase(game);
        // The purchase alone does not answer the request. The callback comes as the break runs
        // out, and no interstitial is counted.
        EXPECT_EQ(closes, 0);
        game.Wait(3);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(Ads().TotalInterstitialCount(), 0);
        ExpectIdle();
    });
}

// Three launches of one phone. The first leaves a player at level 7 in the save, the second greets
// him with the advertisement, and the script written at its end makes the third launch wait for
// one that never shows.
TEST(AppOpenAd, GreetsAVeteranAndOneThatNeverShowsLetsHimIn) {
    Phone phone;
    phone.Run([](Driver& game) {
        StartAtLevel(game, 7);
        SetConfig("OpenAdLevel", "3");
        game.Frames();
    });
    phone.Run([](Driver& game) {
        WatchAd(game);
        UntilStarted(game);
        game.Wait(3);
        EXPECT_EQ(Journalled("analytics", "zv_openad_native_revenue").size(), 1u);
        EXPECT_FALSE(Ads().CanShowOpenAd());
        ScriptOutside({{"open.show", "never"}});
    });
    phone.Run([](Driver& game) {
        UntilStarted(game);
        EXPECT_TRUE(WaitingPanel::Instance);
        game.Wait(5.5f);
        ExpectIdle();
    });
}

/// What the end of start-up looked like, in real time from the home scene's activation.
struct Launch {
    double closingAfter = 0;  ///< Seconds until the loading screen began to close.
    bool adShown = false;     ///< At some point before that.
    bool adUp = false;        ///< Still on screen when it began to close.
};

// Follows the launch frame by frame until the loading screen begins to close. An advertisement
// still up at that moment is then watched, so that the run can go on.
Launch WatchLaunch(Driver& game) {
    game.Until([] { return Scenes::Active().name == SceneKey::MENU; }, "the home scene");
    // Unscaled time keeps running while an advertisement holds the game's time at 0.
    const double activated = Time::Now(Clock::Unscaled);
    const auto closing = [] {
        // A loading screen that is already gone counts as closing, in case the animation was over
        // between two looks.
        return !LoadingScreen::Instance ||
               LoadingScreen::Instance->Root().Require<Engine::Animator>().IsPlaying("Close");
    };
    Launch seen;
    game.Until(
        [&] {
            // Sampled before closing() is asked, so the last turn records the very frame in which
            // the closing began. adUp is overwritten each time, while adShown keeps an earlier
            // sighting.
            seen.adUp = Scenes::Find<SampleAdView>() != nullptr;
            seen.adShown |= seen.adUp;
            return closing();
        },
        "the loading screen to close", 10);
    seen.closingAfter = Time::Now(Clock::Unscaled) - activated;
    if (seen.adUp) {
        WatchAd(game);
    }
    return seen;
}

TEST(AppOpenAd, AtLaunchIsWaitedForByWhoeverHasWonALevelAndSeesAdsAndCoversTheLoadingScreenAsItCloses) {
    // The two bounds enclose the seconds between the home scene's activation and the closing of
    // the loading screen. They are narrow so that waiting too long fails like not waiting at all.
    struct Case {
        std::string name;
        int mainLevel;
        bool removesAds;
        Json config;  ///< Set in the run that launches.
        Json script;
        double closesFrom, closesBy;
        bool showsAd;
    };
    // The home scene is presented 0.2 s after its activation, and each app-open advertisement here loads at once.
    const Case cases[] = {
        {"a new player", 1, false, {{"OpenAdLevel", "0"}}, {}, 0.2, 0.25, false},
        {"ads removed", 7, true, {{"OpenAdLevel", "3"}}, {}, 0.2, 0.25, false},
        {"an ad shows", 7, false, {{"OpenAdLevel", "3"}, {"WaitForOpenAdTime", "4"}}, {}, 1.2, 1.25, true},
        {"too early for the ad", 7, false, {{"OpenAdLevel", "99"}}, {}, 1.2, 1.25, false},
        {"no ad loads", 7, false, {{"WaitForOpenAdTime", "4"}}, {{"open.load", "never"}}, 4.2, 4.3, false},
        {"no whole seconds", 7, false, {{"WaitForOpenAdTime", "2.5"}}, {{"open.load", "never"}}, 0.2, 0.25, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Phone phone;
        // This run only prepares the save. The launch that is measured is the next run on the same
        // phone.
        phone.Run([&](Driver& game) {
            StartAtLevel(game, each.mainLevel);
            PlayerSave().resourceData.Set(DataManagement::EResource::RemoveAdToken, each.removesAds ? 1 : 0);
            PlayerSave().resourceData.Save();
            game.Frames();
        });
        ScriptOutside(phone.folder.Path(), each.script);
        phone.Run([&](Driver& game) {
            // The configuration has to be in place before the home scene comes up, since that is
            // where the wait for the advertisement is decided.
            UntilSaveLoaded(game);
            for (const auto& [key, value] : each.config.items()) {
                SetConfig(key, value);
            }
            const Launch seen = WatchLaunch(game);
            // When no advertisement loads, the 0.2 s and the full WaitForOpenAdTime of 4 s add up
            // to 4.2 s. The text 2.5 is no whole number and gives no wait, which leaves 0.2 s.
            EXPECT_THAT(seen.closingAfter, testing::AllOf(testing::Ge(each.closesFrom), testing::Le(each.closesBy)));
            EXPECT_EQ(seen.adShown, each.showsAd);
            EXPECT_EQ(seen.adUp, each.showsAd);
        });
    }
}

TEST(Banner, RetriesUntilItLoadsButNotOnceAdsAreRemoved) {
    Phone phone;
    ScriptOutside(phone.folder.Path(), {{"banner.load", "fail"}});
    phone.Run([](Driver& game) {
        StartWithAds(game);
        game.Wait(2);
        // An empty script lets banners load again, so the next retry succeeds.
        ScriptOutside({});
        game.Until([] { return Ads().IsBannerLoaded(); }, "a retry");
        Ads().RemoveAd();
        EXPECT_FALSE(Ads().IsBannerLoaded());

        // The first load fails and the retry would succeed. Advertisements are removed between the
        // two, so a retry that was not called off would put the banner on screen during the 6 s
        // below.
        ScriptOutside({{"banner.load", {"fail", "ok"}}});
        Ads().SetIsAd(true);
        Ads().ShowBanner();
        game.Wait(1.5f);
        Ads().RemoveAd();
        game.Wait(6);
        EXPECT_FALSE(game.Shows("SAMPLE AD"));
    });
}

TEST(NativeAd, ReplacesTheOneBeforeAndGoesWithTheOtherAds) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 15);
        SetConfig("NativeAd_BelowPopUp", "true");
        Ads().LoadNativeAd();
        OpenNotice().Forget();
        game.UntilScreen("ForceAdNoticePanel");
        game.Wait(2);
        ShootIfAsked(game, "NativeAd");
        const auto pictures = [] {
            // Copies the sprites instead of keeping the images, whose content changes with the
            // next advertisement.
            std::vector<Engine::Sprite> shown;
            for (const Engine::Image* image :
                 Scenes::Find<NativeAdBanner>()->Root().GetAllInChildren<Engine::Image>()) {
                shown.push_back(image->sprite);
            }
            return shown;
        };
        const Engine::Sprite first = pictures().at(1);
        Ads().ReloadAllNativeAdBanner();
        // The comma in the loop's header puts the wait after each check: the old picture must be
        // gone right after the reload and still be gone 4.1 s later.
        for (int rotation = 0; rotation < 2; ++rotation, game.Wait(4.1f)) {
            EXPECT_EQ(std::ranges::count(pictures(), first), 0);
        }
        EXPECT_TRUE(game.FindButton("NativeAd"));
        Ads().RemoveAd();
        EXPECT_FALSE(game.FindButton("NativeAd"));
    });
}

TEST(NativeAd, ThatFailsToLoadIsAskedForFiveTimesInARowAtMost) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 15);
        const Json fails = "fail";
        // The list is used up by one entry per request, so four failures and then a success make
        // the fifth request the one that loads.
        ScriptOutside({{"native.load", {fails, fails, fails, fails, "ok"}}});
        Ads().LoadNativeAd();
        game.Until([] { return Ads().IsNativeAdAvailable(); }, "the fifth request", 45);

        // Now the success stands sixth. Five failures in a row end the attempts, so it is never
        // reached and nothing is available after a minute.
        ScriptOutside({{"native.load", {fails, fails, fails, fails, fails, "ok"}}});
        EXPECT_TRUE(Ads().GetNativeAd());
        game.Wait(60);
        EXPECT_FALSE(Ads().IsNativeAdAvailable());
    });
}

TEST(AdNotice, AnswersTrueOnlyToAConsideredContinue) {
    Phone().Run([](Driver& game) {
        StartWithAds(game);
        const auto answered = [](std::string_view action) {
            return Journalled("analytics", fmt::format("AlertForcedAds_{}", action)).size();
        };
        // Each way of leaving the notice comes with the answer it must give. A Continue tapped as
        // soon as the notice opens is ignored, so Back has to close it; the same tap after 1.5 s
        // counts; a panel destroyed from outside answers like a refusal.
        const std::pair<Action, bool> ways[] = {
            {[&] {
                 game.Tap("Continue");
                 game.Back();
             },
             false},
            {[&] {
                 game.Wait(1.5f);
                 game.Tap("Continue");
             },
             true},
            {[] { UI::PanelManager::Instance->Stack().back()->Destroy(); }, false},
        };
        for (const auto& [leave, expected] : ways) {
            const Task<bool> answer = OpenNotice();
            game.UntilScreen("ForceAdNoticePanel");
            leave();
            game.Wait(0.5f);
            // The result may be read only from a finished task, so the test stops here if the
            // notice left its caller waiting.
            ASSERT_TRUE(answer.IsDone());
            EXPECT_EQ(answer.await_resume(), expected);
        }
        EXPECT_EQ(answered("Continue"), 1u);
        // Back and the destruction of the panel are both reported as Decline. The tap that came
        // too early is not reported.
        EXPECT_EQ(answered("Decline"), 2u);
        EXPECT_EQ(Journalled("analytics", "AlertForcedAds").back(), (Json{{"Action", "Decline"}, {"Level", "007"}}));
    });
}

}  // namespace
