/*
 * Presses about at random on a seeded phone, at several main levels, and expects no logged error
 * and a way back to the home screen. Between the spells the outside services change between
 * success and failure, and time jumps ahead.
 */
#include "support/Environment.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"

namespace {
using Drive::Driver;

constexpr float SpellSeconds = 20;

/// Leaves screen after screen as a player would who wants to go home.
void FindTheWayHome(Driver& game) {
    // Home must be the sole open screen; a popup above it does not count.
    const auto isHome = [&] { return game.Screens() == std::vector<std::string>{"HomePanel"}; };
    for (int step = 0; step < 200 && !isHome(); ++step) {
        // The order is the preference: the first of these buttons that is present and enabled gets
        // tapped.
        const auto ways = {"Home", "Leave", "Quit", "Close", "Claim", "Continue", "Pause"};
        const auto way = std::ranges::find_if(ways, [&](const char* name) {
            const auto button = game.FindButton(name);
            return button && button->enabled;
        });
        // Tapping alone could go round in circles. Of eight steps, 3 goes back and 7 presses at
        // random, even where a button is found.
        if (way != ways.end() && step % 4 != 3) {
            game.Tap(*way);
        } else if (step % 8 == 7) {
            game.Monkey(2);
        } else {
            game.Back();
        }
        game.Wait(1);
    }
    EXPECT_TRUE(isHome()) << testing::PrintToString(game.Screens());
}

class Monkey : public testing::TestWithParam<int> {};

/// A longer run is asked for with $TORMELK_MONKEY_SPELLS, and another one with $TORMELK_MONKEY_SEED.
TEST_P(Monkey, BreaksNothingAndNeverFindsADeadEnd) {
    const int mainLevel = GetParam();
    Phone phone;
    phone.seesOffers = true;
    // Adding the level gives each parameter a seed of its own.
    phone.options.seed = FromEnvironment("TORMELK_MONKEY_SEED", 0) + mainLevel;
    phone.Run([&](Driver& game) {
        StartAtLevel(game, mainLevel);
        for (int spell = 0; spell < FromEnvironment("TORMELK_MONKEY_SPELLS", 4); ++spell) {
            // With the default four spells the outcomes are ok, fail, ok, ok, and 40 hours pass
            // after the second and the fourth.
            const char* outcome = spell % 3 == 1 ? "fail" : "ok";
            ScriptOutside({{"rewarded.show", outcome}, {"interstitial.show", outcome}, {"store.purchase", outcome}});
            game.Monkey(SpellSeconds);
            ASSERT_THAT(game.TakeErrors(), testing::IsEmpty())
                << "in spell " << spell << " on " << testing::PrintToString(game.Screens());
            if (spell % 2 == 1) {
                PassTime(game, 40 * 3600);
            }
        }
        // The first level has no way out but to win it.
        if (mainLevel > 1) {
            FindTheWayHome(game);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(FromLevel, Monkey, testing::Values(1, 40, 101), testing::PrintToStringParamName());

}  // namespace
