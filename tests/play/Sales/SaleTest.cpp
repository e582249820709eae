/*
 * Plays the game on a simulated phone and checks when sales are offered, how they count down and
 * expire, what a purchase pays and what is reported. StartWithSales sets up the common state, and
 * StartLevel, StartHotDeal and Open build on it to reach the screen under test. Tests then tap
 * buttons by name, move the clock with PassTime and read back the save, the balances and the
 * analytics journal. Runs of the same Phone share their stored data, so tests about restarts use
 * several runs. The table at the end brings the game to each sale screen by the same helpers.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/UIHandler/UIButton.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Sales/ChainOffer.h"
#include "Game/Sales/FlashSalePlaceHolder.h"
#include "Game/Sales/SaleDistributorService.h"
#include "Game/Sales/SalePackBanner.h"
#include "Game/Sales/SalePanels.h"
#include "Game/Sales/ScreenKeys.h"
#include "Game/Screens/Level/PreLevelPanels.h"
#include "Game/Screens/Level/ScreenKeys.h"
#include "Game/Store/IAPService.h"
#include "Platform/Host.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using DataManagement::EResource;
using Drive::Driver;
using testing::HasSubstr;
using UI::PanelManager;

DataManagement::SaleData& Record() {
    return PlayerSave().saleData;
}

/// Takes a fresh game to where level 4 can be started and the store is ready, with sales from level 3 on.
void StartWithSales(Driver& game) {
    // Three levels count as passed after this and level 4 is the next to play, which is why
    // conditions and reports below speak of level 3.
    StartAtLevel(game, 4);
    game.Until([] { return Service::IAPService::Default().IsInitialized(); }, "the store");
    game.Wait(1);
    for (const char* key : {"SaleStartLevel", "FlashSaleStartLevel", "FlashSale2StartLevel", "ChainOfferUnlockLevel"}) {
        SetConfig(key, "3");
    }
    // With no cool-down and no tickets nothing holds an offer back: a player with 10 tickets, for
    // one, is offered no hot deal.
    SetConfig("StartSaleCoolDown", "0");
    SetBalance(EResource::Ticket, 0);
}

// Replaces the whole purchase list, so count is the total and not an addition. The entries are all
// the same product, and repeats count: 2 stands for two purchases.
void SetPurchases(int count) {
    PlayerSave().progressData.PurchasedProducts.assign(count, "sample.coins1");
}

/// The screen that stands before the level.
std::string StartLevel(Driver& game) {
    // The start is not awaited. Either screen ends the wait below, and the extra half second lets
    // the screens settle before the last one is read.
    Game::Controller::StartMainMode().Forget();
    game.Until([&] { return game.IsOpen("StageBanner") || game.IsOpen("StartGameSalePanel"); }, "the level's start");
    game.Wait(0.5f);
    return game.Screens().back();
}

// Brings up the hot deal before level 4. A failed ASSERT here leaves only this helper, so the
// calling test would still go on.
void StartHotDeal(Driver& game) {
    StartWithSales(game);
    // The entry that is no number comes first on purpose: the offer must still be found through
    // the 3 behind it.
    SetConfig("HotDealTriggerLevels", "x;3");
    ASSERT_EQ(StartLevel(game), "StartGameSalePanel");
}

// Opens a panel over a game prepared by StartWithSales. The address picks the prefab and T the
// panel class, so one class can serve several addresses, as HomeSalePanel does in the table at the
// end.
template <class T>
void Open(Driver& game, const char* address) {
    StartWithSales(game);
    PanelManager::Open<T>(address).Forget();
    game.Wait(1);
}

// Gives one player a fixed state, then asks each kind of condition about it. Changing a value of
// the setup shifts the expected answers of several rows at once.
TEST(Sales, ConditionsAnswerForThePlayerAsTheyAre) {
    Phone().Run([](Driver& game) {
        StartWithSales(game);
        SetPurchases(1);
        SetBalance(EResource::Ticket, 5);
        SetBalance(EResource::Life, 2);
        PlayerSave().progressData.loseStreakOfCurrentSession = 3;
        // Counts one showing of this banner in the shop that is not automatic. The rows below
        // therefore expect a show count of 1 while the automatic count is still under 1.
        Record().GetOrCreateNew(ESalePlace::Shop, ESaleID::HotDealList1).ShowBanner(ESaleID::HotDealList1, false);
        Record().CreateDeal(DataManagement::ESaleType::HotDeal, ESaleID::HotDealList1, 60);
        Game::GlobalProperty::SetLoseOfferLevel(1);
        // With exactly one purchase made, the first condition holds and the second fails, which
        // gives the Group rows a known true and a known false.
        const std::string yes = R"({"kind":"HasAnyPurchase"})";
        const std::string no = R"({"kind":"HasNoPurchase"})";
        // Kind, parameters and expected answer. The upper comparisons include their target: one
        // purchase satisfies HasTotalPurchaseMoreThanTarget at 1, and a lose streak of 3 satisfies
        // IsLoseStreakMoreThan at 3. The lower ones are strict, so one purchase is not less than
        // 1. Ticket ranges include both ends. A Group with no conditions holds, and one whose
        // result is false turns its answer round: two failing conditions make it true.
        const std::tuple<std::string, std::string, bool> cases[] = {
            {"HasPassedLevel", R"("target":3)", true},
            {"HasPassedLevel", R"("target":4)", false},
            {"HasPassedLevel", R"("target":"MaxLife")", false},
            {"IsAtLevel", R"("target":4)", true},
            {"HasPurchasedItem", R"("itemId":"sample.coins1")", true},
            {"HasPurchasedItem", R"("itemId":"sample.coins2")", false},
            {"HasTotalPurchaseLessThanTarget", R"("target":1)", false},
            {"HasTotalPurchaseMoreThanTarget", R"("target":1)", true},
            {"IsTotalPurchaseValid", R"("target":1)", true},
            {"HasTotalTicketInRange", R"("from":5,"to":5)", true},
            {"HasTotalTicketInRange", R"("from":0,"to":4)", false},
            {"IsAd", R"("targetResult":false)", false},
            {"IsBannerShowCountSmallerThanTarget", R"("target":1)", false},
            {"IsBannerShowCountGreaterThanTarget", R"("target":1)", true},
            {"IsBannerAutoShowCountSmallerThanTarget", R"("target":1)", true},
            {"IsBannerSharedShowCountSmallerThanTarget", R"("target":1)", false},
            {"IsEventOfferPackEnable", R"("eventType":"Christmas")", false},
            {"IsHotDealActivated", "", true},
            {"IsIAPInitialized", "", true},
            {"IsInterAdShowCountEquals", R"("target":0)", true},
            {"IsInterAdShowCountSessionEquals", R"("target":1)", false},
            {"IsInterAdShownRecently", "", false},
            {"IsLoseOfferActivated", "", false},
            {"IsLoseOfferReady", R"("minLevelConfig":3)", true},
            {"IsLoseOfferReady", R"("minLevelConfig":4)", false},
            {"IsLoseStreakEquals", "", false},
            {"IsLoseStreakMoreThan", R"("target":3)", true},
            {"Group", R"("any":true)", true},
            {"Group", fmt::format(R"("conditions":[{},{}])", yes, no), false},
            {"Group", fmt::format(R"("any":true,"conditions":[{},{}])", no, yes), true},
            {"Group", fmt::format(R"("result":false,"conditions":[{0},{0}])", no), true},
            {"HaveVipAccess", R"("resourceType":"Vip1Token")", true},
        };
        // Puts the braces round the parameters and adds the kind afterwards, so an empty parameter
        // string still gives a valid object.
        const auto parse = [](const std::string& kind, const std::string& parameters) {
            Json json = Json::parse("{" + parameters + "}");
            json["kind"] = kind;
            return Condition::Condition::Parse(json);
        };
        for (const auto& [kind, parameters, holds] : cases) {
            // The banner and place must be the pair recorded in the setup, or the show counts
            // would be those of another banner.
            EXPECT_EQ(parse(kind, parameters).IsValid({ESaleID::HotDealList1, ESalePlace::Shop}), holds)
                << kind << parameters;
        }
        // The same condition held in the table, where a sale and a place were passed along.
        // Without them it fails.
        EXPECT_FALSE(parse("HaveVipAccess", R"("resourceType":"Vip1Token")").IsValid());
        EXPECT_TRUE(parse("CheckRemoveAd", "").IsValid());
        // Two lives and level 4 lie within both limits.
        EXPECT_TRUE(parse("LifeLessThan3AndLevelLessThan50", "").IsValid());
        // Bad configuration fails at parsing and not at the first question, and the message names
        // the culprit: the unknown kind here, the absent parameter in the next line.
        EXPECT_THAT([&] { parse("IsRich", ""); }, testing::ThrowsMessage<std::exception>(HasSubstr("IsRich")));
        EXPECT_THAT([&] { parse("IsAtLevel", ""); }, testing::ThrowsMessage<std::exception>(HasSubstr("target")));
    });
}

// Asks for a banner several times for each sale of the shared plan, then checks the rotation for a
// player who already owns a Vip3Token.
TEST(Sales, EverySaleOfThePlanHasItsBannersAndRotatesPastThoseOfNoUse) {
    Phone().Run([](Driver& game) {
        StartWithSales(game);
        const SalePlan& plan = SalePlan::Shared();
        for (const auto& [name, slot] : plan.slots) {
            for (const SaleConfig& config : slot.configs) {
                // Repeated because a sale may rotate among several banners and each of them has to
                // exist in the plan. Entries without a sale are skipped by the loop's condition.
                for (int turn = 0; turn < 4 && config.saleID != ESaleID::None; ++turn) {
                    // A refresh time of zero lets the next call move on to another banner at once
                    // instead of keeping the present one.
                    SetConfig("SaleBanner_RefreshTime", "0");
                    EXPECT_TRUE(plan.banners.contains(SaleDistributorService::ChooseBanner(slot.place, config, false)))
                        << name;
                }
            }
        }
        SetBalance(EResource::Vip3Token, 1);
        std::set<ESaleID> shown;
        for (int turn = 0; turn < 4; ++turn) {
            // The set drops repeats, so four turns must give exactly two different banners. It is
            // also sorted, so the expected pair stands in the order of the enum and not in the
            // order shown.
            shown.insert(
                SaleDistributorService::ChooseBanner(ESalePlace::Shop, {.saleID = ESaleID::SaleHomeList2}, false));
        }
        EXPECT_THAT(shown, testing::ElementsAre(ESaleID::ID_Original_VipTicketExtraPack, ESaleID::ID_SaleHome3));
    });
}

TEST(Sales, WithNoValidSaleTheEndActionsRunOnceAndTheBannerIsDismissed) {
    Phone().Run([](Driver& game) {
        StartWithSales(game);
        int ends = 0;
        int dismissals = 0;
        Object& holder = Scenes::Active().AddChild("Holder");
        // The holder stays inactive while the banner is built, so the dismissal listener is in
        // place before the banner starts work. Activated earlier, the banner could be dismissed
        // with nobody counting.
        holder.SetActive(false);
        // A fresh player has bought nothing, so this condition fails and leaves the only sale of
        // the banner invalid.
        const auto never =
            Condition::ConditionGroup::Parse(Json::parse(R"({"conditions":[{"kind":"HasAnyPurchase"}]})"));
        SalePackBanner::Build(
            holder, {.configs = {{ESaleID::ID_SaleHome1, never}}, .endActions = {[&](ESalePlace) { ++ends; }}})
            ->onDismissed.Add([&] { ++dismissals; });
        holder.SetActive(true);
        // Two seconds leave room for a second run of the end actions, which the exact counts would
        // reveal.
        game.Wait(2);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(dismissals, 1);
    });
}

// Checks which deal, if any, stands before level 4 for eight kinds of player.
TEST(Sales, DealsAppearForThePlayerTheyTargetAndNoOther) {
    struct Player {
        std::string hotDealLevels;
        int winsToday;
        int purchases;
        int tickets;
        // The ending of the buy button's name, as in BuyHotDeal. Empty means the level starts with
        // its plain banner.
        std::string offered;
    };
    // Level 3 is the last one passed, so a trigger at 4 offers nothing, and one purchase or 10
    // tickets also rule the hot deal out. Flash sales need five wins today: none bought gives the
    // first, one purchase the second, two purchases neither, and four wins are too few.
    for (const Player& player : std::vector<Player>{{"3", 0, 0, 0, "HotDeal"},
                                                    {"4", 0, 0, 0, ""},
                                                    {"3", 0, 1, 0, ""},
                                                    {"3", 0, 0, 10, ""},
                                                    {"", 5, 0, 0, "FlashSale1"},
                                                    {"", 5, 1, 0, "FlashSale2"},
                                                    {"", 4, 0, 0, ""},
                                                    {"", 5, 2, 0, ""}}) {
        // Each row gets a phone of its own, so a deal begun for one player cannot carry over to
        // the next.
        Phone().Run([&](Driver& game) {
            StartWithSales(game);
            SetConfig("HotDealTriggerLevels", player.hotDealLevels);
            PlayerSave().progressData.totalWinOfDay = player.winsToday;
            SetPurchases(player.purchases);
            SetBalance(EResource::Ticket, player.tickets);
            EXPECT_EQ(StartLevel(game), player.offered.empty() ? "StageBanner" : "StartGameSalePanel");
            EXPECT_EQ(game.FindButton("Buy" + player.offered).has_value(), !player.offered.empty()) << player.offered;
        });
    }
}

// Follows one hot deal through its hour: offered before the level, kept in the HUD across a
// replay, then run out while its panel is open.
TEST(Sales, AHotDealIsOfferedOnceCountsDownInTheHudAndExpires) {
    Phone().Run([](Driver& game) {
        StartHotDeal(game);
        // Only the start of the text is compared, since some seconds have already gone. 59:5 fits
        // a deal of 3600 seconds within its first ten.
        EXPECT_TRUE(game.Shows("59:5"));
        // Next is held back at first, so the tap that follows has to wait until the button turns
        // up.
        EXPECT_FALSE(game.FindButton("Next"));
        game.Tap("Next");
        UntilRoundStarts(game);
        // The replay must go straight to the level's banner: the deal is already running and is
        // not offered a second time.
        RunningLevel().ReplayLevel().Forget();
        game.UntilScreen("StageBanner");
        UntilRoundStarts(game);

        // 3600 less 3000 leaves 600 seconds, and the few already played bring the clock under ten
        // minutes, hence the 09: below.
        PassTime(game, 3000);
        game.Tap("Deal");
        game.UntilScreen("SalePanel");
        EXPECT_TRUE(RunningLevel().LevelTimer()->isPaused);
        EXPECT_TRUE(game.Shows("09:"));
        // Uses up the rest while the panel is open. The buy button then stays in place but is
        // disabled, and the round's timer resumes once the panel is closed.
        PassTime(game, 600);
        EXPECT_FALSE(game.FindButton("BuyHotDeal").value().enabled);
        game.Tap("Close");
        game.Wait(5);
        EXPECT_FALSE(game.FindButton("Deal"));
        EXPECT_FALSE(RunningLevel().LevelTimer()->isPaused);
    });
}

TEST(Sales, AHotDealSellsFromTheHud) {
    Phone().Run([](Driver& game) {
        StartHotDeal(game);
        game.Tap("Next");
        UntilRoundStarts(game);
        game.Tap("Deal");
        game.Tap("BuyHotDeal");
        ConfirmPurchase(game);
        // The setup emptied the ticket balance, so 15 is exactly what the deal pays.
        EXPECT_EQ(Balance(EResource::Ticket), 15);
    });
}

TEST(Sales, AFlashSaleThatIsNotBoughtExpires) {
    Phone().Run([](Driver& game) {
        StartWithSales(game);
        // Five wins today and no purchase are what bring up the first flash sale.
        PlayerSave().progressData.totalWinOfDay = 5;
        StartLevel(game);
        game.Tap("Next");
        UntilRoundStarts(game);
        game.Tap("Deal");
        game.UntilScreen("SalePanel");
        EXPECT_TRUE(game.FindButton("BuyFlashSale1").value().enabled);
        // The flash sale lasts half an hour, so 1800 seconds end it whatever time was spent
        // getting here.
        PassTime(game, 1800);
        EXPECT_FALSE(game.FindButton("BuyFlashSale1").value().enabled);
        game.Tap("Close");
        game.Wait(5);
        EXPECT_FALSE(game.FindButton("Deal"));
    });
}

// Buys a flash sale, checks that a replay brings no other, and lets a day pass so the next run can
// show that the old deal is cleared.
TEST(Sales, AFlashSaleSellsAndIsTheOnlyOneOfItsDay) {
    Phone phone;
    phone.Run([](Driver& game) {
        StartWithSales(game);
        PlayerSave().progressData.totalWinOfDay = 5;
        // Read before the purchase, because the player may own undo tokens already and only the
        // gain of 3 is checked.
        const int undos = Balance(EResource::UndoToken);
        StartLevel(game);
        EXPECT_TRUE(game.Shows("29:5"));
        game.Tap("BuyFlashSale1");
        // The purchase stays unconfirmed for ten seconds, so the sale has to cope with a slow
        // answer.
        game.Wait(10);
        ConfirmPurchase(game);
        EXPECT_EQ(Balance(EResource::UndoToken), undos + 3);
        // An ASSERT, because the next line reads the first entry and must not run on an empty
        // list.
        ASSERT_EQ(Journalled("analytics", "iap_sale_success").size(), 1);
        EXPECT_EQ(Journalled("analytics", "iap_sale_success")[0]["bannerID"], "ID_FlashSale_FlashSale1");
        // Two receipts follow each other in this order, and each has to be closed before Next can
        // be reached.
        for (const char* receipt : {"RewardPanel", "IAPBonusRewardPanel"}) {
            game.UntilScreen(receipt);
            game.Back();
        }
        game.Tap("Next");
        UntilRoundStarts(game);
        RunningLevel().ReplayLevel().Forget();
        game.UntilScreen("StageBanner");
        EXPECT_EQ(Record().deals.size(), 1);
        // The clock moves on before the run ends, so the clearing is checked at a start that finds
        // a deal of the day before.
        PassTime(game, 24 * 3600);
    });
    phone.Run([](Driver& game) {
        UntilStarted(game);
        game.Wait(1);
        EXPECT_TRUE(Record().deals.empty());
    });
}

TEST(Sales, AnUntouchedOrBrokenOfferLetsTheRoundStart) {
    Phone().Run([](Driver& game) {
        StartHotDeal(game);
        // Nothing is tapped: the offer has to give way to the round by itself within the limit.
        game.UntilScreen("GamePanel", 8);
        // Replaced only after the first round has begun, so the failure hits the replay alone. The
        // round must still start, with exactly one error reported.
        Assets::RegisterTemplate(UI::Key::StageBanner, [](Object&) { Fail("broken"); });
        RunningLevel().ReplayLevel().Forget();
        UntilRoundStarts(game);
        EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(HasSubstr("broken")));
    });
}

TEST(Sales, TheAppOpenSaleComesOnceARunAndAlone) {
    Phone phone;
    // Has to be set before the run, as the offer comes up while the game starts.
    phone.seesOffers = true;
    phone.Run([](Driver& game) {
        StartAtLevel(game, 9);
        game.UntilScreen("AppOpenSalePanel");
        EXPECT_TRUE(game.FindButton("BuyStarterKit"));
        game.Tap("Close");
        // Returning to the menu within the same run must not bring the sale up again.
        Game::Controller::LoadMenuScene().Forget();
        game.Wait(5);
        EXPECT_THAT(game.Screens(), testing::Each(testing::Not(HasSubstr("Sale"))));
    });
}

TEST(Sales, TheEventPacksOfTheConfigurationComeBeforeTheAppOpenSaleAndAWrongNameIsPassedOver) {
    Phone phone;
    phone.seesOffers = true;
    phone.Run([](Driver& game) {
        // Set before the start, when the list is read. The first two names are passed over and the
        // third opens, so a bad entry does not stop those behind it.
        SetConfig("AppOpenSalePackages", "ShopPanel;NoSuchPack;ChristmasSalePanel");
        StartAtLevel(game, 9);
        game.UntilScreen("ChristmasSalePanel");
        EXPECT_FALSE(game.IsOpen("ShopPanel"));
        game.Tap("Close");
        game.UntilScreen("AppOpenSalePanel");
    });
}

// Takes two gifts and one paid step, with a kill after the first gift and a lost connection before
// the purchase. The streak in the save counts the steps taken.
TEST(Sales, TheChainIsTakenStepByStepAcrossARestart) {
    Phone phone;
    const auto streak = [] { return PlayerSave().propertyData.GetInt(ChainOfferPanel::STREAK_KEY); };
    const auto takeGift = [](Driver& game) {
        game.Tap("Free");
        game.UntilScreen("RewardPanel");
        game.Back();
        game.Wait(1);
    };
    phone.Run([&](Driver& game) {
        Open<ChainOfferPanel>(game, UI::Key::ChainOfferPanel);
        // Kept in the phone's notes because the second run needs it and locals of this lambda are
        // gone by then.
        phone.notes["coins"] = Balance(EResource::Coin);
        game.Tap("Locked");
        EXPECT_TRUE(game.Shows("You must claim the previous offer first"));
        takeGift(game);
        EXPECT_EQ(streak(), 1);
        // Killed right after the claim, so the step and its coins must already be stored.
        Phone::Kill();
    });
    phone.Run([&](Driver& game) {
        Open<ChainOfferPanel>(game, UI::Key::ChainOfferPanel);
        takeGift(game);
        // Without a connection the tap leads to the internet panel and takes no step: the streak
        // is still 2 afterwards.
        Platform::ThisDevice().online = false;
        game.Tap("BuyChain1");
        game.UntilScreen("InternetPanel");
        Platform::ThisDevice().online = true;
        PanelManager::Instance->Stack().back()->Close();
        game.Wait(2);
        EXPECT_EQ(streak(), 2);
        // The gifts of both runs together, 30 and 20 coins. Paying them again after the restart
        // would show here.
        EXPECT_EQ(Balance(EResource::Coin), phone.notes["coins"].get<int>() + 30 + 20);
        game.Tap("BuyChain1");
        ConfirmPurchase(game);
        EXPECT_EQ(streak(), 3);
        EXPECT_EQ(Balance(EResource::Ticket), 2);
    });
}

/// For each step of the chain on screen, in order: how far its claim button swells over one pulse.
std::vector<float> Swells(Driver& game) {
    std::vector<std::vector<Ref<UIHandler::UIButton>>> buttons;
    for (const OfferSlot* slot : PanelManager::Instance->Root().GetAllInChildren<OfferSlot>(false)) {
        auto& own = buttons.emplace_back();
        for (UIHandler::UIButton* button : slot->Root().GetAllInChildren<UIHandler::UIButton>()) {
            // The locked button of a step is no claim button, so its scale must not count. A step
            // without other buttons stays in the list with a swell of 0.
            if (button->Root().name != "Locked") {
                own.emplace_back(button);
            }
        }
    }
    std::vector<float> swells(buttons.size());
    for (int frame = 0; frame < 90; ++frame) {
        game.Frames();
        for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
            for (const Ref<UIHandler::UIButton>& button : buttons[slot]) {
                // Keeps the largest distance from normal size in either direction: a button that
                // reaches 1.05 or shrinks to 0.95 gives 0.05, above the 0.02 the test asks for.
                swells[slot] = std::max(swells[slot], std::abs(button->Root().localScale.x - 1));
            }
        }
    }
    return swells;
}

TEST(Sales, OnlyTheStepOfTheChainThatCanBeClaimedPulses) {
    Phone().Run([](Driver& game) {
        Open<ChainOfferPanel>(game, UI::Key::ChainOfferPanel);
        const auto expectPulsing = [&](std::size_t step) {
            const std::vector<float> swells = Swells(game);
            ASSERT_EQ(swells.size(), 3u);
            for (std::size_t slot = 0; slot < swells.size(); ++slot) {
                EXPECT_EQ(swells[slot] > 0.02f, slot == step) << "step " << slot << " swells " << swells[slot];
            }
        };
        expectPulsing(0);
        game.Tap("Free");
        game.UntilScreen("RewardPanel");
        // There are only steps 0 to 2, so 3 matches none: nothing may pulse beneath the reward
        // panel.
        expectPulsing(3);
        game.Back();
        game.Wait(1);
        // The claimed step has left the screen, so the next one to claim is again the first of
        // three.
        expectPulsing(0);
    });
}

TEST(Sales, AStripBelowThePauseScreenCountsDownAndIsReplaced) {
    Phone().Run([](Driver& game) {
        StartWithSales(game);
        // Shortens the first strip to 2 seconds; exchange hands out the 2 and leaves 600 for those
        // that follow. The shared pointer lets the lambda change the number without being mutable.
        Messenger::AddListener<EventKey::OnSaleRequested>(
            &game, [seconds = std::make_shared<int>(2)](Game::FlashSale::FlashSaleContent& content) {
                content.duration = std::exchange(*seconds, 600);
            });
        StartLevel(game);
        UntilRoundStarts(game);
        game.Tap("Pause");
        // Ten minutes is the untouched duration of the second strip, so this text proves that the
        // first one was replaced.
        game.Until([&] { return game.Shows("End in: 10:00"); }, "the second strip", 4);
        const auto reports = Journalled("analytics", "SaleBelowPopup");
        ASSERT_EQ(reports.size(), 2);
        EXPECT_EQ(reports[1],
                  Json({{"Action", "Show"}, {"Pack", "RemoveAd"}, {"PopUp", "PausePanel"}, {"Level", "003"}}));
    });
}

TEST(Sales, TheHomeOffersButtonIsOnTheFirstHomeScreenBeforeAnySaleHasBegun) {
    Phone().Run([](Driver& game) {
        // Only one level is passed, and the sale levels are left as configured because
        // StartWithSales is not used.
        StartAtLevel(game, 2);
        ShootIfAsked(game, "FirstHomeScreen");
        game.Tap("Offers");
        game.UntilScreen("HomeSalePanel");
    });
}

TEST(Sales, TheStripBelowThePauseScreenFollowsItsSwitchOrElseComesBeforeNativeAdvertisementsWhateverTheSales) {
    struct Case {
        const char* belowPopUp;
        int mainLevel;  ///< Native advertisements begin at 15.
        bool isShown;
    };
    // Switched on, the strip shows at level 15. Switched off, it shows only at level 4, before
    // native advertisements begin.
    for (const Case& each : {Case{"true", 15, true}, Case{"false", 15, false}, Case{"false", 4, true}}) {
        SCOPED_TRACE(fmt::format("{} at level {}", each.belowPopUp, each.mainLevel));
        Phone().Run([&](Driver& game) {
            StartAtLevel(game, each.mainLevel);
            game.Until([] { return Service::IAPService::Default().IsInitialized(); }, "the store");
            SetConfig("FlashSale_BelowPopUp", each.belowPopUp);
            StartLevel(game);
            UntilRoundStarts(game);
            game.Tap("Pause");
            game.UntilScreen("PausePanel");
            game.Wait(1);
            EXPECT_EQ(game.FindButton("BuyRemoveAds").has_value(), each.isShown);
            EXPECT_EQ(Journalled("analytics", "SaleBelowPopup").size(), each.isShown ? 1u : 0u);
        });
    }
}

TEST(Sales, PurchasesFromTheHomeOffersAndFromAStripBelowThePauseScreenAreReported) {
    Phone().Run([](Driver& game) {
        Open<HomeSalePanel>(game, UI::Key::HomeSalePanel);
        game.Tap("BuyCoins3");
        ConfirmPurchase(game);
        // Compared as written text, so the order of the fields counts as well as their values.
        EXPECT_EQ(Json(Journalled("analytics", "SalePopupHome")).dump(),
                  R"([{"Action":"ClickBuy","Pack":"ID_SaleHome1","Level":"003"},)"
                  R"({"Action":"BuySuccess","Pack":"ID_SaleHome1","Level":"003"}])");

        StartLevel(game);
        UntilRoundStarts(game);
        game.Tap("Pause");
        game.Until([&] { return game.FindButton("BuyRemoveAds").has_value(); }, "the strip");
        game.Tap("BuyRemoveAds");
        ConfirmPurchase(game);
        const auto report = [](const char* action) {
            return Json({{"Action", action}, {"Pack", "RemoveAd"}, {"PopUp", "PausePanel"}, {"Level", "003"}});
        };
        // The whole journal is compared: one showing, one click and one success, in that order and
        // with nothing reported twice.
        EXPECT_EQ(Journalled("analytics", "SaleBelowPopup"),
                  (std::vector{report("Show"), report("ClickBuy"), report("BuySuccess")}));
    });
}

TEST(Sales, ACardOnTheLevelBannerFreezesTheGameOnlyWhileItsPurchaseRuns) {
    Phone().Run([](Driver& game) {
        StartWithSales(game);
        StartLevel(game);
        StageBanner& banner = *Scenes::Find<StageBanner>();
        // Neither name gives a card for this player. In the next call the first is passed over
        // again and the second is shown.
        EXPECT_FALSE(banner.ShowSalePopUp({"Sale_PopUp_MegaTicketPack", "Unknown"}));
        EXPECT_TRUE(banner.ShowSalePopUp({"Sale_PopUp_MegaTicketPack", "Sale_PopUp_StarterTicketPack"}));
        game.Frames(2);
        game.Tap("BuyStarterKit");
        // The game stands still between the tap and the store's answer, and runs again once the
        // purchase is confirmed.
        EXPECT_EQ(Time::Scale(), 0);
        ConfirmPurchase(game);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Journalled("analytics", "StartSale_Success_StarterTicketPack").size(), 1);
    });
}

TEST(Sales, TheHomeScreenLeadsToTheOffersThatAreOn) {
    Phone phone;
    phone.seesOffers = true;
    phone.Run([](Driver& game) {
        SetConfig("EventOfferPack", "Christmas");
        StartAtLevel(game, 22);
        game.UntilScreen("AppOpenSalePanel");
        // The app-open sale lies over the home screen and must go before the home buttons can be
        // tapped.
        game.Back();
        for (const auto& [button, screen] : {std::pair{"Offers", "HomeSalePanel"},
                                             {"ChainOffer", "ChainOfferPanel"},
                                             {"EventSale", "ChristmasSalePanel"}}) {
            game.Tap(button);
            game.UntilScreen(screen);
            game.Back();
        }
    });
}

// Each entry names a screen and gives the steps that reach it from a fresh start.
const ScreenCases screens{
    {"StartGameSalePanel",
     [](Driver& game) {
         StartHotDeal(game);
         // Next is missing when the offer first appears, so the screen gets two seconds to
         // complete itself.
         game.Wait(2);
     },
     "Next"},
    {"GamePanel_Deal", [](Driver& game) { StartHotDeal(game); }, ScreenCase::Never},
    {"SalePanel",
     [](Driver& game) {
         StartHotDeal(game);
         UntilRoundStarts(game);
         game.Tap("Deal");
     }},
    {"PausePanel_Strip",
     [](Driver& game) {
         StartWithSales(game);
         StartLevel(game);
         UntilRoundStarts(game);
         game.Tap("Pause");
     }},
    {"AppOpenSalePanel", [](Driver& game) { Open<HomeSalePanel>(game, UI::Key::AppOpenSalePanel); }, "Close"},
    {"HomeSalePanel", [](Driver& game) { Open<HomeSalePanel>(game, UI::Key::HomeSalePanel); }},
    {"HomeSalePanel_Christmas",
     [](Driver& game) {
         // The theme is set before the game starts and the panel opens. The title is checked so
         // that the plain look cannot pass for this one.
         SetConfig("GameTheme", "Christmas");
         Open<HomeSalePanel>(game, UI::Key::HomeSalePanel);
         EXPECT_TRUE(game.Shows("Winter Offers"));
     }},
    {"ChristmasSalePanel", [](Driver& game) { Open<HomeSalePanel>(game, "UI/ChristmasSalePanel.prefab"); }},
    {"SpringSalePanel", [](Driver& game) { Open<SpringSalePanel>(game, UI::Key::SpringSalePanel); }},
    {"ChainOfferPanel", [](Driver& game) { Open<ChainOfferPanel>(game, UI::Key::ChainOfferPanel); }},
};

}  // namespace
