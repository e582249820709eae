/*
 * Feeds the game price settings that no purchase can use and checks that the built-in price is
 * charged instead. Every case runs on a fresh Phone: it writes one config value, then calls a
 * payment function that drives the game's own buttons through a single purchase. The payment
 * function returns the balance held just before paying, and the test compares it with the balance
 * afterwards. The config value is written first, so that it is in place before a level or a price
 * screen opens.
 */
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/GameModes/Adventure/AdventureModePanel.h"
#include "Game/Puzzle/Flow/EGameMode.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"

namespace {

using DataManagement::EResource;
using Drive::Driver;

/// What the player holds of the price's resource before paying.
constexpr int Held = 3;

// Each of these pays once, and gives the balance just before.

/// The second world's entry, as a player who has won five areas meets it.
int PayForArea(Driver& game) {
    UntilSaveLoaded(game);
    PlayerSave().playData.GetData(Game::EGameMode::Adventure) = {.level = 5, .maxTier = 10, .currentTier = 5};
    PlayerSave().resourceData.Set(EResource::RemoveAdToken, 1);
    StartAtLevel(game, 60);
    SetBalance(EResource::Ticket, Held);
    AdventureModePanel::Open();
    game.Tap("Explore");
    game.Tap("Ticket");
    UntilRoundStarts(game);
    return Held;
}

/// A turn bought with tickets once the lucky ticket is spent; the prize has not landed yet.
int PayForSpin(Driver& game) {
    constexpr float TurnSeconds = 8;
    StartAtLevel(game, 6);
    SetBalance(EResource::Ticket, Held);
    game.Tap("LuckySpin");
    game.UntilScreen("LuckySpinPanel");
    game.Tap("Spin");
    game.Wait(TurnSeconds);
    // Read after the first turn has run its 8 seconds, so whatever that turn cost is kept out of
    // the comparison.
    const int before = Balance(EResource::Ticket);
    game.Tap("Spin");
    game.Wait(1);
    return before;
}

int PayForReplay(Driver& game) {
    EnterLevel(game, 3);
    SetBalance(EResource::Life, Held);
    game.Back();
    game.UntilScreen("PausePanel");
    game.Tap("Life");
    UntilRoundStarts(game);
    return Held;
}

int PayForToday(Driver& game) {
    SetConfig("DailyChallenge_UnlockLevel", "3");
    StartAtLevel(game, 4);
    game.Tap("DailyChallenge");
    game.UntilScreen("DailyChallengePanel");
    // 30 coins cover the built-in price of 20 and leave 10.
    SetBalance(EResource::Coin, Held * 10);
    game.Tap("Coin");
    game.UntilScreen("DailyChallengeGamePanel");
    return Held * 10;
}

TEST(Prices, ThatCannotBePaidGiveWayToTheBuiltInOnesAndPayingNeverAddsToTheBalance) {
    struct Case {
        const char* key;
        const char* value;
        int (*pay)(Driver&);
        EResource resource;
        int builtInPrice;
    };
    for (const auto& [key, value, pay, resource, builtInPrice] :
         {Case{"Adventure_PaymentMethods", "Ticket,-5;Ad,1", PayForArea, EResource::Ticket, 1},
          Case{"LuckyWheel_MoreSpinPrice", "-5", PayForSpin, EResource::Ticket, 2},
          Case{"LuckyWheel_MoreSpinPrice", "abc", PayForSpin, EResource::Ticket, 2},
          Case{"ReplayFee", "-5", PayForReplay, EResource::Life, 1},
          Case{"DailyChallenge_PayMethod", "None", PayForToday, EResource::Coin, 20},
          Case{"DailyChallenge_PayMethod", "IAP", PayForToday, EResource::Coin, 20}}) {
        SCOPED_TRACE(fmt::format("{} {}", key, value));
        Phone().Run([&](Driver& game) {
            SetConfig(key, value);
            const int before = pay(game);
            // A price of -5 taken at its word would turn 3 into 8, while the built-in price of 1
            // leaves 2.
            EXPECT_EQ(Balance(resource), before - builtInPrice);
        });
    }
}

}  // namespace
