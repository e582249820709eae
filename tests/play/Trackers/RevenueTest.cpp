/*
 * Follows advertising revenue from the tracker to the attribution service and checks how that
 * service is started. Impressions of two sources are handed in together, a listener notes the
 * order in which they are released, and the journal shows what was sent for each. The time scale
 * is set to 0 in between to show that releases follow game time.
 */
#include "Game/Trackers/AdRevenueTracker.h"
#include "Platform/Host.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Player.h"

namespace {
using Drive::Driver;
using testing::ElementsAre;

// Gives the tokens in the order in which they were journalled, so a test can check the sequence as
// well as the set.
std::vector<std::string> Tokens() {
    std::vector<std::string> tokens;
    for (const Json& event : Journalled("attribution", "event")) {
        tokens.push_back(event["token"]);
    }
    return tokens;
}

TEST(Revenue, ImpressionsLeaveOneASecondInGameTimeTheNewestFirstAndCountTowardsTheirTotals) {
    Phone().Run([](Driver& game) {
        UntilStarted(game);
        std::vector<std::string> released;
        AdRevenueTracker::sendRevenueEvent.Add(
            [&](const ImpressionData& data, int, int) { released.push_back(data.adFormat); });
        AdRevenueTracker::SendRevenueAdmob({.micros = 1'234'567, .currencyCode = "EUR"}, AD::AdKey::OPEN_AD);
        AdRevenueTracker::SendRevenueIronsource({.revenue = 0.5, .adUnit = "Rewarded_Video"}, "x2_reward");
        // This impression carries no revenue, and it appears neither among the releases nor among
        // the tokens below.
        AdRevenueTracker::SendRevenueIronsource({.adUnit = "Banner"}, "");
        AdRevenueTracker::SendRevenueIronsource(
            {.revenue = 0.25, .adNetwork = "sample_network", .adUnit = "INTERSTITIAL", .instanceName = "sample_inter"},
            "");
        game.Until([&] { return !released.empty(); }, "the first release", 1.1f);
        // Game time stands still for the next two seconds, so the releases must stop after the
        // first.
        Time::SetScale(0);
        game.Wait(2);
        EXPECT_THAT(released, ElementsAre("INTERSTITIAL"));
        EXPECT_THAT(Tokens(), ElementsAre("sample-revenue", "sample-interstitial")) << "real time runs on";
        EXPECT_EQ(Journalled("attribution", "ad_revenue").at(0), Json({{"source", "ironsource_sdk"},
                                                                       {"revenue", 0.25},
                                                                       {"currency", "USD"},
                                                                       {"network", "sample_network"},
                                                                       {"unit", "sample_inter"},
                                                                       {"placement", "INTERSTITIAL"}}));

        Time::SetScale(1);
        game.Wait(2.5f);
        // The last impression handed in comes out first and the first one last. At one a second,
        // 2.5 seconds are enough for the two that remain.
        EXPECT_THAT(released, ElementsAre("INTERSTITIAL", "Rewarded_Video", "app_open"));
        // Each release sends the general token. The interstitial and the rewarded video add one of
        // their own, the app-open advertisement does not.
        EXPECT_THAT(Tokens(), ElementsAre("sample-revenue", "sample-interstitial", "sample-revenue", "sample-reward",
                                          "sample-revenue"));
        const Json appOpen = Journalled("attribution", "ad_revenue").at(2);
        // 1'234'567 micros are 1.234567. The expected digits are those of the nearest float
        // widened to double, so the amount passes through a float on its way.
        EXPECT_EQ(appOpen["revenue"].get<double>(), 1.2345670461654663);
        EXPECT_EQ(appOpen["currency"], "EUR");
    });
}

TEST(Revenue, TheAttributionServiceStartsInItsSandboxWhenTheDeveloperOptionsAskForIt) {
    for (const int sandbox : {0, 1}) {
        Phone().Run([sandbox](Driver& game) {
            // Set before the start has finished, since the environment is chosen when the service
            // is initialised. Each value gets a new phone, so nothing is left over from the other.
            Platform::Prefs().SetInt("AdjustSandBox", sandbox);
            UntilStarted(game);
            game.Wait(4);
            EXPECT_EQ(Json(Journalled("attribution", "initialize")),
                      Json::array({{{"environment", sandbox == 1 ? "sandbox" : "production"}}}));
        });
    }
}

}  // namespace
