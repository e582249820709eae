#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Store/IAPService.h"
#include "support/Phone.h"
#include "support/Player.h"

namespace {
using Drive::Driver;

/// Level 91 after a restart, with a flash sale running: the level opens with the offer to continue it.
void OfferToContinue(Driver& game) {
    UntilStarted(game);
    game.Until([] { return Service::IAPService::Default().IsInitialized(); }, "the store");
    SetConfig("StartSaleCoolDown", "0");
    PlayerSave().progressData.totalWinOfDay = 5;
    Game::Controller::StartMainMode().Forget();
    game.UntilScreen("StartGameSalePanel");
}

/// Every other frame a finger comes down on the offer's button, from when it can be tapped until the offer has gone:
/// no press that came down while the offer was up reaches the bolts beneath it.
TEST(FrontScreen, NoTapOnTheOfferToContinueReachesTheBoard) {
    Phone phone;
    phone.seesOffers = true;
    phone.Run([](Driver& game) { StartAtLevel(game, 91); });
    phone.Run([](Driver& game) {
        OfferToContinue(game);
        game.Until([&] { return game.FindButton("Next").has_value(); }, "the offer's button");
        const Vec2 next = game.FindButton("Next")->pixels.Centre();
        game.TakeEvents();
        while (game.IsOpen("StartGameSalePanel")) {
            game.Press(next);
            game.Release();
            const std::vector<std::string> events = game.TakeEvents();
            EXPECT_EQ(std::ranges::count_if(events, [](const std::string& key) { return key.starts_with("OnBolt"); }),
                      0);
        }
    });
}

}  // namespace
