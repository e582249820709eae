/*
 * Plays purchases against a scripted store and checks what is paid, shown, reported and kept on
 * disk. ScriptOutside decides beforehand how the store will answer, the tests press the buttons of
 * its sheet, and Journalled gives back the events that left the game. Held reads balances from the
 * player's save, so payment is checked apart from the reward screens. Tests about late delivery,
 * kills and lapsing run the same Phone several times, since its folder carries the state from one
 * run to the next. A script that concerns the start of the game has to be written before Run.
 */
#include "Game/Ads/AdService.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SeasonData.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Store/IAPService.h"
#include "Game/Store/PurchaseButton.h"
#include "support/CapturedLog.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using DataManagement::EResource;
using Drive::Driver;
using Service::IAPService;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// With the bonus of a cheap purchase.
constexpr int SmallPack = 650;
// The part of SmallPack that is not the pack itself: 650 is 600 coins plus 50. A cheap purchase of
// other goods pays these 50 coins as well.
constexpr int Bonus = 50;

int Held(EResource resource) {
    return PlayerSave().resourceData.Get(resource);
}

void OpenShop(Driver& game, const std::string& tab = "Coins") {
    StartAtLevel(game, 7);
    ShopPanel::Open();
    game.UntilScreen("ShopPanel");
    game.Tap(tab);
}

// The two screens come one after the other. Each has to be gone before the next is awaited, so
// that Back closes the intended one.
void CloseRewardScreens(Driver& game) {
    for (const char* screen : {"RewardPanel", "IAPBonusRewardPanel"}) {
        game.UntilScreen(screen);
        game.Back();
        game.UntilScreenGone(screen);
    }
}

/// Long enough for the store to deliver what it still holds.
void StartAndSettle(Driver& game) {
    UntilStarted(game);
    game.Wait(2);
}

const ScreenCases Screens{
    {"ShopPanel_Coins", [](Driver& game) { OpenShop(game); }},
    {"ShopPanel_Items", [](Driver& game) { OpenShop(game, "Items"); }},
    {"ShopPanel_Vip", [](Driver& game) { OpenShop(game, "VIP"); }},
    {"RemoveAdOfferPanel",
     [](Driver& game) {
         StartAtLevel(game, 7);
         game.Tap("RemoveBannerAd");
     }},
    // The waiting overlay, which draws the frame at half the size, with the store's sheet over it.
    {"WaitingCanvas",
     [](Driver& game) {
         OpenShop(game);
         game.Tap("BuyCoins1");
     },
     "StoreCancel"},
};

TEST(Purchase, PaysGoodsAndBonusBeforeItsScreensAndReportsWithoutTheReceipt) {
    Phone().Run([](Driver& game) {
        OpenShop(game);
        // Created before the purchase so that the log of the whole transaction can be searched for
        // the receipt's token at the end.
        const CapturedLog log;
        const int before = Held(EResource::Coin);
        EXPECT_TRUE(game.Shows("$0.99USD"));
        game.Tap("BuyCoins1");
        game.Wait(1);
        EXPECT_TRUE(game.Shows("No money is charged"));
        ShootIfAsked(game, "StoreSheet");
        ConfirmPurchase(game);
        // The coins are already there while the reward screen has yet to be closed. The same check
        // after closing both screens shows that closing them pays nothing more.
        EXPECT_EQ(Held(EResource::Coin), before + SmallPack);
        CloseRewardScreens(game);
        EXPECT_EQ(Held(EResource::Coin), before + SmallPack);
        EXPECT_THAT(PlayerSave().progressData.PurchasedProducts, ElementsAre("sample.coins1"));

        // The level is passed as Json because the two reports differ in type: the number 7 for the
        // level and the text "71" for the round. The value is 0.99f because the comparison is
        // exact, and a float widened to double is not equal to the double 0.99.
        const auto revenue = [](Json level, const char* mode) {
            return Json{{"product_id", "sample.coins1"},
                        {"value", 0.99f},
                        {"currency", "USD"},
                        {"level", level},
                        {"level_mode", mode}};
        };
        EXPECT_EQ(Journalled("analytics", "try_sample.coins1").size(), 1u);
        EXPECT_EQ(Json(Journalled("analytics", "item_purchase")),
                  Json::parse(R"([{"product":"sample.coins1","count":1,"day":0,"level":"007"}])"));
        EXPECT_EQ(Journalled("analytics", "iap_sdk"),
                  (std::vector{revenue(7, "Tracking_Level"), revenue("71", "Tracking_Round")}));
        // Of all attribution events just one may be marked verifiable; an event without that field
        // counts as not verifiable.
        EXPECT_EQ(std::ranges::count_if(Journalled("attribution", "event"),
                                        [](const Json& event) { return event.value("verifiable", false); }),
                  1);
        EXPECT_THAT(log.Text() + Engine::ReadFile(Platform::ThisDevice().dataFolder / "outside/journal.jsonl"),
                    Not(HasSubstr("purchase-token")));
    });
}

TEST(Purchase, OnSaleShowsItsBadgeAndFormerPriceCutToCents) {
    Phone().Run([](Driver& game) {
        OpenShop(game);
        // The button is built directly in the scene, and its two optional parts, the former price
        // and the sale banner, are attached by hand. UpdateText then has to fill both again for
        // each product it is given.
        const auto button = IAP::PurchaseButton::Build(Scenes::Active(), "Boosters2");
        button->originPriceText = Look::Label(button, "", Look::Text::Body);
        button->saleRateBanner = SaleRateBanner::Build(button);
        for (const auto& [product, former] :
             {std::pair{"Boosters2", "11.92USD"}, {"StarterKit", "3.98USD"}, {"Coins1", ""}}) {
            button->productId = product;
            button->UpdateText();
            EXPECT_EQ(button->originPriceText->Text(), former);
            // The first character is zero only for an empty text, so the banner is expected to run
            // exactly where there is a former price.
            EXPECT_EQ(button->saleRateBanner->IsRunning(), *former != 0);
        }
    });
}

TEST(Purchase, ThatDoesNotGoThroughPaysNothingAndSaysWhy) {
    struct Case {
        Json script;
        std::string answer;
        std::string notice;
    };
    Phone().Run([](Driver& game) {
        OpenShop(game);
        const int before = Held(EResource::Coin);
        // The first row cancels in the sheet, the second confirms but is declined by the store,
        // and the third names a product the store does not offer, so no sheet is answered.
        for (const Case& row : {Case{{}, "StoreCancel", "UserCancelled"},
                                Case{{{"store.purchase", "decline"}}, "StoreConfirm", "PaymentDeclined"},
                                Case{{{"store.unavailable", {"sample.coins1"}}}, "", "ProductUnavailable"}}) {
            ScriptOutside(row.script);
            game.Tap("BuyCoins1");
            if (!row.answer.empty()) {
                game.Wait(1);
                game.Tap(row.answer);
            }
            game.UntilScreen("QuickNoticePopUp");
            EXPECT_TRUE(game.Shows(row.notice)) << row.notice;
            // The journal grows with each row, so only its newest entry belongs to this attempt.
            EXPECT_EQ(Journalled("analytics", "cancel_").back(),
                      (Json{{"item", "sample.coins1"}, {"reason", row.notice}}));
            EXPECT_FALSE(WaitingPanel::Instance);
            // Without this wait the next row could take the old notice for its own.
            game.UntilScreenGone("QuickNoticePopUp");
        }
        // Being offline is tried last because it leads to another screen, InternetPanel, and would
        // stop the purchases of the other rows.
        ScriptOutside({{"online", false}});
        game.Wait(0.6f);
        game.Tap("BuyCoins1");
        game.UntilScreen("InternetPanel");
        // One comparison at the end covers all four attempts, since none of them may have changed
        // the balance.
        EXPECT_EQ(Held(EResource::Coin), before);
    });
}

TEST(Purchase, WaitsForAStoreThatConnectsOnlyAtTheSecondTry) {
    Phone phone;
    // Written into the folder before the run, because the store is initialised while the game
    // starts.
    ScriptOutside(phone.folder.Path(), {{"store.initialize", {"fail", "ok"}}});
    phone.Run([](Driver& game) {
        OpenShop(game);
        game.Tap("BuyCoins1");
        game.UntilScreen("QuickNoticePopUp");
        EXPECT_TRUE(game.Shows("nullpurchaser"));
        game.Back();
        // The second attempt to connect comes by itself, without another tap; the test allows it
        // up to 31 seconds.
        game.Until([] { return IAPService::Default().IsInitialized(); }, "the store", 31);
    });
}

TEST(Purchase, ThatComesLateOrInALaterRunPaysItsOwnProduct) {
    Phone phone;
    // The answers are used up one for each purchase, in order: Boosters1 is deferred, Tickets1
    // arrives 4 seconds late and Coins1 at once.
    ScriptOutside(phone.folder.Path(), Json::parse(R"({"store.purchase": ["defer", {"delay": 4}, "ok"]})"));
    phone.Run([&](Driver& game) {
        StartAtLevel(game, 7);
        const int coins = Held(EResource::Coin), tickets = Held(EResource::Ticket);
        std::vector<std::string> told;
        for (const auto& [key, id] : {std::pair{"Boosters1", "sample.boosters1"},
                                      {"Tickets1", "sample.tickets1"},
                                      {"Coins1", "sample.coins1"}}) {
            // The service is called directly so that each callback can carry its own key. A
            // callback that is told of another purchase would show up as a pair that does not
            // match, such as "Tickets1 sample.coins1".
            IAPService::Default()
                .InitiatePurchase([&told, key](const std::string& product) { told.push_back(key + (" " + product)); },
                                  {}, key, id)
                .Forget();
            game.Wait(1);
            game.Tap("StoreConfirm");
        }
        game.Wait(5);
        // Coins1 overtakes Tickets1, whose delay is still running when the coins are confirmed.
        // Boosters1 is missing because its purchase stays open in this run.
        EXPECT_THAT(told, ElementsAre("Coins1 sample.coins1", "Tickets1 sample.tickets1"));
        // Coins1 pays 650, which includes its bonus, and Tickets1 adds another 50 coins to its 5
        // tickets, so the balance rises by 700.
        EXPECT_EQ(Held(EResource::Coin), coins + SmallPack + Bonus);
        EXPECT_EQ(Held(EResource::Ticket), tickets + 5);
        // The notes outlive the run and hand the count to the next one, where the deferred
        // boosters are expected to add 3.
        phone.notes = Held(EResource::HammerToken);
    });
    phone.Run([&](Driver& game) {
        StartAndSettle(game);
        EXPECT_EQ(Held(EResource::HammerToken), phone.notes.get<int>() + 3);
        EXPECT_TRUE(game.IsOpen("RewardPanel"));
    });
}

/// A copy of the data folder between two frames is what a kill there would leave. Frames that leave the same are tried
/// once.
TEST(Purchase, KilledAtAnyFrameIsPaidExactlyOnce) {
    namespace fs = std::filesystem;
    // Holds one copy of the data folder for each distinct state, in a subfolder named after its
    // frame.
    const TempFolder kills;
    Phone buyer;
    buyer.Run([&](Driver& game) {
        OpenShop(game);
        const int before = Held(EResource::Coin);
        game.Tap("BuyCoins1");
        game.Wait(1);
        game.Press(game.FindButton("StoreConfirm")->pixels.Centre());
        game.Release();
        std::string previous;
        // The game advances in the loop's step, after the body, so the body looks at the folder
        // between two frames.
        for (int frame = 0; frame < 130; ++frame, game.Frames()) {
            // The store's file appears with the charge, so its existence decides whether a kill at
            // this point has to end with the coins paid.
            const bool isCharged = fs::exists(buyer.folder.Path() / "outside/store.json");
            // The state is the content of the database's write-ahead log together with the store's
            // books. A change in either counts as a new state.
            const std::string state = Engine::ReadFile(buyer.folder.Path() / "preferences.db-wal") +
                                      (isCharged ? Engine::ReadFile(buyer.folder.Path() / "outside/store.json") : "");
            // The exchange stores the new state and gives back the one before. For states A, A, B
            // it copies at the first A and at B, and skips the repeated A.
            if (std::exchange(previous, state) != state) {
                fs::copy(buyer.folder.Path(), kills.Path() / std::to_string(frame), fs::copy_options::recursive);
                // The balance to expect after a restart from this copy: the old one if nothing was
                // charged, otherwise 650 more.
                buyer.notes[std::to_string(frame)] = before + (isCharged ? SmallPack : 0);
            }
        }
        // Shows that the 130 frames were enough to see the purchase through to its end.
        EXPECT_EQ(Journalled("store", "completed").size(), 1u);
    });
    // Guards the test itself: with fewer copies the steps of a purchase would not all have been
    // tried.
    EXPECT_GE(buyer.notes.size(), 4u) << "before the charge, charged, paid, completed";
    for (const auto& [frame, coins] : buyer.notes.items()) {
        // Each copy gets a phone of its own, so that restoring one state leaves no trace in the
        // next.
        Phone phone;
        fs::copy(kills.Path() / frame, phone.folder.Path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // The first start may deliver what is still owed. The second would reveal a purchase that
        // is paid again at each start.
        phone.Run(StartAndSettle);
        phone.Run([&](Driver& game) {
            StartAndSettle(game);
            EXPECT_EQ(Held(EResource::Coin), coins.get<int>()) << "killed at frame " << frame;
            // A kill before the charge gives 0 and 0, and one after it 1 and 1, so no charged
            // purchase stays open and none is completed twice.
            EXPECT_EQ(Journalled("store", "completed").size(), Journalled("store", "charged").size());
        });
    }
}

TEST(Purchase, OfNoAdsEndsThemForGoodAndGivesTheBannersSpaceBack) {
    Phone phone;
    phone.Run([](Driver& game) {
        OpenShop(game, "VIP");
        game.Drag({540, 1600}, {540, 700}, 60);
        game.Wait(2);
        // The banner has to be on screen first, or its absence after the purchase would prove
        // nothing.
        EXPECT_TRUE(game.Shows("SAMPLE AD"));
        // The reference is kept across the purchase, so both heights belong to the same open
        // panel. It has to grow by 200 without being opened anew.
        const Object& area = *Scenes::Find<ShopPanel>()->Root().Find("SafeArea");
        const float height = area.Size().y;
        game.Tap("BuyRemoveAds");
        ConfirmPurchase(game);
        CloseRewardScreens(game);
        EXPECT_FALSE(game.Shows("SAMPLE AD"));
        EXPECT_FALSE(game.FindButton("RemoveBannerAd"));
        EXPECT_FALSE(game.FindButton("BuyRemoveAds"));
        EXPECT_NEAR(area.Size().y, height + 200, 1);
    });
    phone.Run([](Driver& game) {
        StartAtLevel(game, 40);
        game.Wait(3);
        EXPECT_FALSE(Service::AdService::Instance->IsAd());
        EXPECT_FALSE(game.Shows("SAMPLE AD"));
    });
}

TEST(Subscription, VipKeepsAdsAwayUntilItLapses) {
    Phone phone;
    phone.Run([](Driver& game) {
        OpenShop(game, "VIP");
        game.Wait(2);
        ShootIfAsked(game, "VipClub");
        game.Tap("BuyVip1");
        ConfirmPurchase(game);
        CloseRewardScreens(game);
        EXPECT_TRUE(game.Shows("Active"));
        EXPECT_EQ(Held(EResource::BonusTimeToken), 1);
    });
    // The two times lie on either side of the end of the subscription. They run in ascending order
    // on the same phone, so the lapse is seen last.
    for (const auto& [now, hasLapsed] : {std::pair{"2027-01-02T11:00:00", false}, {"2027-01-02T13:00:00", true}}) {
        phone.options.now = now;
        phone.Run([hasLapsed](Driver& game) {
            UntilStarted(game);
            game.Wait(3);
            EXPECT_EQ(game.Shows("SAMPLE AD"), hasLapsed);
            // One token of each kind is held while the subscription lasts, which gives 2, and both
            // are gone once it has lapsed.
            EXPECT_EQ(Held(EResource::Vip1Token) + Held(EResource::BonusTimeToken), hasLapsed ? 0 : 2);
        });
    }
}

TEST(Subscription, TokensTakeEffectWhoeverGrantsThem) {
    Phone().Run([](Driver& game) {
        using namespace DataManagement;
        StartAtLevel(game, 7);
        // The grant fills lives up to 5 but never takes any away: 1 becomes 5, while 8 stays 8.
        for (const auto& [before, after] : {std::pair{1, 5}, {8, 8}}) {
            PlayerSave().resourceData.Set(EResource::Life, before);
            Game::RewardHandler::Grant(EResource::UnlimitLife3Token, 1, false);
            EXPECT_EQ(Held(EResource::Life), after);
        }
        const auto lives = PlayerSave().subscriptionData.GetScription(ESubscription::UnlimitLife);
        // The two grants above add up, one hour each. The tolerance of 0.01 hours, 36 seconds,
        // leaves room for the time that passes during the test.
        EXPECT_NEAR((lives->endTime - TimeManager::Now()).TotalHours(), 2, 0.01);
        // Only a token that rises counts.
        for (const int held : {1, 1, 0}) {
            PlayerSave().resourceData.Set(EResource::UnlimitLife3Token, held);
        }
        EXPECT_NEAR((lives->endTime - TimeManager::Now()).TotalHours(), 2, 0.01);

        // The seasons are set by hand so that a locked Vip pass is sure to exist before the token
        // is granted.
        PlayerSave().eventPassData.seasons = {SeasonPass{ESeasonPass::Free}, SeasonPass{ESeasonPass::Vip, true}};
        Game::RewardHandler::Grant(EResource::EventPassToken, 1, false);
        EXPECT_FALSE(PlayerSave().eventPassData.GetPass(ESeasonPass::Vip)->isLocked);
    });
}

}  // namespace

namespace {

TEST(Purchase, BooksOfTheStoreThatCannotBeReadAreKeptAsideAndTold) {
    Phone phone;
    // An ordinary first run leaves a regular data folder, so that the store's books are the only
    // damaged part in the next.
    phone.Run([](Driver& game) { StartAtLevel(game, 7); });
    // The text breaks off inside a string, so it is not valid JSON.
    const std::string damaged = R"({"purchases": 3, "open": {"sample-1-3": "sample.coi)";
    phone.folder.Write("outside/store.json", damaged);
    phone.Run([&](Driver& game) {
        game.UntilScreen("StoreSheet");
        EXPECT_TRUE(game.Shows("Your purchases could not be read"));
        game.Tap("StoreOk");
        game.UntilScreenGone("StoreSheet");
        // The unreadable file is kept unchanged under another name, so what it still holds is not
        // lost.
        EXPECT_EQ(Engine::ReadFile(phone.folder.Path() / "outside/store.json.unreadable-1"), damaged);
        // The notice comes up before the start is complete, and the game has to go on starting
        // once it is dismissed.
        UntilStarted(game);
    });
    phone.Run([&](Driver& game) {
        UntilStarted(game);
        game.Wait(2);
        EXPECT_FALSE(game.IsOpen("StoreSheet")) << "told once";
    });
}

}  // namespace
