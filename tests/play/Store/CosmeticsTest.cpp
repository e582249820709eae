/*
 * Drives the skin store through its buttons and checks the coins left, the saved items and the
 * pictures drawn. OpenStore brings a launched game to the store with a known balance and then
 * works through a list of taps, so a test states its purchases as button names. IsDrawn looks for
 * an item's texture in the running scene. The screen cases use the same helper to reach the states
 * that are to be pictured. The offers on the home screen need no store panel and are tapped from
 * there.
 */
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Game/Ads/AdService.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Puzzle/Board/Skins.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using Drive::Driver;
using enum DataManagement::EResource;

// The balance is set before the panel opens, and the taps run strictly in the given order, so a
// tab such as "Bolts" has to come before the buttons on it.
void OpenStore(Driver& game, int coins, std::initializer_list<const char*> taps = {}) {
    StartAtLevel(game, 3);
    SetBalance(Coin, coins);
    game.Tap("Skins");
    game.UntilScreen("StorePanel");
    for (const char* button : taps) {
        game.Tap(button);
    }
}

// Picture is the component type that carries the sprite: the tests look for a background as an
// Engine::Image and for bolts and boards as an Engine::SpriteRenderer. One match is enough.
template <class Picture>
bool IsDrawn(const std::string& item) {
    return std::ranges::count(Scenes::World().GetAllInChildren<Picture>(false), Skins::TextureOf(item),
                              &Picture::sprite) > 0;
}

const ScreenCases StoreScreens{
    {"StorePanel", [](Driver& game) { OpenStore(game, 1000, {"BuyBackGround1"}); }},
    {"StorePanel_Bolts", [](Driver& game) { OpenStore(game, 1000, {"Bolts"}); }},
    {"StorePanel_Boards", [](Driver& game) { OpenStore(game, 1000, {"Boards"}); }},
    {"GamePanel_Skins",
     [](Driver& game) {
         OpenStore(game, 3000, {"BuyBackGround2", "Bolts", "BuyBolt1", "Boards", "BuyBoard2", "Close", "Play"});
         UntilRoundStarts(game);
     },
     ScreenCase::Never},
};

TEST(Cosmetics, SkinsArePaidForAndStillOnTheBoardAfterAKill) {
    Phone phone;
    phone.Run([](Driver& game) {
        // The three purchases cost 400, 300 and 400, which leaves 100 of the 1200 coins. Bolt2 is
        // tapped last without being bought, so Bolt1 has to stay the chosen one, as the second run
        // checks.
        OpenStore(game, 1200,
                  {"BuyBackGround1", "Bolts", "BuyBolt1", "Bolt0", "Bolt1", "Bolt2", "Boards", "BuyBoard1"});
        EXPECT_FALSE(game.FindButton("BuyBoard1"));
        // The run ends here without an orderly exit, so the next run sees just what had been
        // stored by this moment.
        Phone::Kill();
    });
    phone.Run([](Driver& game) {
        EnterLevel(game, 3);
        EXPECT_EQ(Balance(Coin), 1200 - 400 - 300 - 400);
        EXPECT_TRUE(IsDrawn<Engine::Image>("BackGround1"));
        EXPECT_TRUE(IsDrawn<Engine::SpriteRenderer>("Bolt1"));
        EXPECT_TRUE(IsDrawn<Engine::SpriteRenderer>("Board1"));
    });
}

TEST(Cosmetics, EachDrawCostsMoreAndAShortPurseLeadsToTheShop) {
    Phone().Run([](Driver& game) {
        OpenStore(game, 1300, {"Bolts", "UnlockRandom", "UnlockRandom"});
        // The first draw costs 500 and the second 750, which leaves 50 coins. Both bolts are then
        // owned and the tab has nothing more to draw, so its button is gone.
        EXPECT_EQ(Balance(Coin), 1300 - 500 - 750);
        EXPECT_TRUE(PlayerSave().inventoryData.GetItem("Bolt4") && PlayerSave().inventoryData.GetItem("Bolt5"));
        EXPECT_FALSE(game.FindButton("UnlockRandom"));

        game.Tap("Boards");
        // The price rises for each tab on its own: two draws among the bolts leave the first draw
        // among the boards at 500.
        EXPECT_EQ(game.FindButton("UnlockRandom")->text, "500");
        game.Tap("BuyBoard3");
        game.UntilScreen("ShopPanel");
        EXPECT_TRUE(game.FindButton("BuyTickets1"));
        EXPECT_FALSE(PlayerSave().inventoryData.GetItem("Board3"));
    });
}

TEST(Offers, BuyingVipTakesBothButtonsOffTheHomeScreen) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 12);
        game.Wait(2);
        EXPECT_TRUE(game.FindButton("NoAds"));
        game.Tap("Vip");
        game.Tap("BuyVip1");
        ConfirmPurchase(game);
        const Object& scene = Scenes::Active();
        // The buttons are still in the scene but switched off, so the test finds the objects and
        // asks for their active state.
        EXPECT_FALSE(scene.Find("NoAds")->IsActiveSelf());
        EXPECT_FALSE(scene.Find("Vip")->IsActiveSelf());
    });
}

TEST(Offers, OnlyARefusalAsAlreadyOwnedRemovesAdvertisements) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 12);
        game.Wait(2);
        game.Tap("NoAds");
        // The order matters: "decline" has to be tried while advertisements are still on, because
        // "duplicate" removes them and would hide a wrong result of the other.
        for (const std::string outcome : {"decline", "duplicate"}) {
            ScriptOutside({{"store.purchase", outcome}});
            game.Tap("BuyRemoveAds");
            game.Tap("StoreConfirm");
            game.Wait(4);
            EXPECT_EQ(Service::Get<Service::AdService>().IsAd(), outcome == "decline");
        }
    });
}

}  // namespace
