#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Screens/Hud/GamePanel.h"
#include "Game/Screens/Hud/InGameBlockCounter.h"
#include "Game/Store/IAPService.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"
#include "support/Screens.h"

// Each mode's HUD with everything that it can show at once.
namespace {
using Drive::Driver;
using Game::EGameMode;

/// Under this many seconds the HUD offers more time.
constexpr float HurriedSeconds = 8;

/// A player at level 26 who has won five levels today, from level 21 on, enters the mode's next level: a flash sale
/// begins as it does. The clock is then nearly out.
void EnterHurried(Driver& game, EGameMode mode) {
    SetConfig("FlashSaleStartLevel", "21");
    StartAtLevel(game, 26);
    PlayerSave().progressData.totalWinOfDay = 5;
    Game::Controller::StartLevel(mode, Game::Controller::GetCurrentSession(mode)).Forget();
    UntilRoundStarts(game);
    if (game.IsOpen("DailyChallengeGameTutPanel")) {
        game.Tap("Ok");
    }
    // The save has met none of the special objects, so each one on the board explains itself first.
    while (game.IsOpen("SpecialObjectTutPanel")) {
        game.Tap("Got it!");
        game.Wait(1);
    }
    EXPECT_TRUE(PlayerSave().saleData.GetDealOfType(DataManagement::ESaleType::FlashSale));
    SetTimeLeft(HurriedSeconds);
    for (const char* offer : {"Deal", "GetMoreTime"}) {
        game.Until([&] { return game.FindButton(offer).has_value(); }, offer);
    }
    // As a block that has just fallen does.
    if (auto* counter = GamePanel::Instance->Root().GetInChildren<InGameBlockCounter>()) {
        counter->AddBlock();
    }
}

ScreenCase Hurried(std::string name, EGameMode mode) {
    return {std::move(name), [mode](Driver& game) { EnterHurried(game, mode); }, ScreenCase::Never};
}

const ScreenCases Huds{
    Hurried("GamePanel_Sale", EGameMode::Normal),
    {"GamePanel_SaleAndEvent",
     [](Driver& game) {
         SetConfig("EventOfferPack", "Christmas");
         SetConfig("GameTheme", "Christmas");
         SetConfig("EventEndDate", std::to_string(TimeManager::Now().AddDays(2).Ticks()));
         EnterHurried(game, EGameMode::Normal);
     },
     ScreenCase::Never},
    Hurried("GamePanel_HighIQSale", EGameMode::HighIQ),
    Hurried("Adventure_GamePanel_Sale", EGameMode::Adventure),
    Hurried("ReradAro_GamePanel_Sale", EGameMode::ReradAro),
    Hurried("ScrewColor_GamePanel_Sale", EGameMode::ScrewColor),
    Hurried("OneLine_GamePanel_Sale", EGameMode::OneLine),
    Hurried("DailyChallengeGamePanel_Sale", EGameMode::DailyChallenge),
};

}  // namespace
