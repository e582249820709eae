#include "support/Outside.h"

#include "Game/Ads/ConsentServices.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/WaitingPanel.h"
#include "Game/Outside/ReviewHandler.h"
#include "Game/Outside/VibrationService.h"
#include "Game/Puzzle/Flow/ELoseReason.h"
#include "Game/Puzzle/Flow/LevelSession.h"
#include "support/CapturedLog.h"
#include "support/Phone.h"
#include "support/Player.h"
#include "support/Screens.h"

namespace {
using Drive::Driver;
using Service::VibrationService;

// Announces the end of a level on the bus instead of playing it, then looks for the button of the
// consent form. The half second gives the form time to appear.
bool IsAskedAfter(Driver& game, int level, bool win) {
    Game::LevelSession session{.Level = level};
    Messenger::Broadcast<EventKey::OnGameFinished>(session, win, ELoseReason::None);
    game.Wait(0.5f);
    return game.FindButton("ConsentAccept").has_value();
}

TEST(Consent, IsAskedAfterAnEarlyWinAndRemembered) {
    Phone phone;
    ScriptOutside(phone.folder.Path(), {});
    phone.Run([](Driver& game) {
        StartAtLevel(game, 2);
        // The two cases that must not ask come first, while no form is open: a loss, and a win at
        // level 6. Level 5 is still early enough.
        EXPECT_FALSE(IsAskedAfter(game, 2, false));
        EXPECT_FALSE(IsAskedAfter(game, 6, true));
        EXPECT_TRUE(IsAskedAfter(game, 5, true));
        ShootIfAsked(game, "Consent");
        PassConsent(game);
        game.UntilEvent("OnConsentUpdated", 1);
        // The game must run at normal speed again after the form has closed.
        EXPECT_EQ(Time::Scale(), 1);
    });
    phone.Run([](Driver& game) {
        UntilStarted(game);
        // The answer was given in the run before, on the same phone.
        EXPECT_FALSE(IsAskedAfter(game, 2, true));
    });
}

TEST(Consent, ThatIsNotNeededOrFailsEndsTheFlowWithTheRightNotice) {
    // An empty notice matches neither key, so the loop below then expects a count of zero for
    // both.
    struct Case {
        Json script;
        std::string_view notice;  ///< The bus key that ends the flow, if any.
        bool requestsTracking;
    };
    const Case cases[] = {
        {{{"consent.update", "notRequired"}}, "OnConsentUpdated", true},
        {{{"consent.update", "noForm"}}, "OnConsentUnavailable", false},
        {{{"consent.update", "fail"}}, "", false},
        {{{"consent.load", "fail"}}, "", false},
        {{{"consent.show", "fail"}}, "", false},
    };
    Phone().Run([&](Driver& game) {
        StartAtLevel(game, 2);
        CapturedLog log;
        for (const auto& [script, notice, requestsTracking] : cases) {
            ScriptOutside(script);
            log.Clear();
            // Throws away the events of the case before, so that the counts below belong to this
            // flow alone.
            game.TakeEvents();
            const Task<> flow = Service::Get<Service::GDPRService>().ShowDialog();
            game.Wait(1);
            EXPECT_TRUE(flow.IsDone()) << script;
            const std::vector<std::string> events = game.TakeEvents();
            for (const char* key : {"OnConsentUpdated", "OnConsentUnavailable"}) {
                // Expects the right notice exactly once and the other one not at all.
                EXPECT_EQ(std::ranges::count(events, key), notice == key ? 1 : 0) << script << " " << key;
            }
            // The request for tracking leaves its trace in the log, and is expected just where
            // consent was not required.
            EXPECT_EQ(log.Text().find("REQUEST ATT") != std::string::npos, requestsTracking) << script;
            EXPECT_FALSE(game.FindButton("ConsentAccept")) << script;
        }
    });
}

TEST(Review, AnswersTrueOnlyWhenThePromptRan) {
    Phone().Run([](Driver& game) {
        StartAtLevel(game, 2);
        // The last makes the stand-in throw.
        for (const Json& script : {Json::object(), Json{{"review.request", "fail"}}, Json{{"review.launch", "fail"}},
                                   Json{{"review.request", {{"delay", "soon"}}}}}) {
            ScriptOutside(script);
            const Task<bool> answer = ReviewHandler::Request();
            game.Wait(1.5f);
            // The empty script is the one case in which the prompt really opens, and it has to be
            // dismissed for the request to end.
            if (script.empty()) {
                game.Tap("ReviewDismiss");
            }
            // The answer can be read only from a finished task, so the test stops here if it is
            // still running.
            ASSERT_TRUE(answer.IsDone());
            EXPECT_EQ(answer.await_resume(), script.empty()) << script;
            // The waiting panel must be gone after a failure or a throw as well.
            EXPECT_FALSE(WaitingPanel::Instance);
        }
    });
}

TEST(Haptics, FollowTheSwitchAndSurviveAMalformedConfiguration) {
    Phone phone;
    // Gives the newest journal entry. If nothing was vibrated, that is an older one, which is why
    // the last run compares the count instead.
    const auto pulse = [] {
        VibrationService::Vibrate(2, 3, true);
        return Journalled("haptics", "constant").back();
    };
    phone.Run([&](Driver& game) {
        StartAtLevel(game, 2);
        // A well-formed configuration, then an empty one, one with too few parts and one without
        // numbers. The same amplitude and duration are expected from each.
        for (const char* config : {"50;80;10", "", "1;2", "a;b;c"}) {
            SetConfig("VibrationConfig", config);
            VibrationService::Instance->UpdateConfig();
            EXPECT_FLOAT_EQ(pulse()["amplitude"], 1) << config;
            EXPECT_FLOAT_EQ(pulse()["duration"], 0.3f) << config;
        }
        EXPECT_EQ(Journalled("haptics", "maximum").size(), 8u);
        VibrationService::SetVIBRATION_ENABLED(false);
        // The journal goes on over the restart, so its length before it is the number to compare
        // with.
        phone.notes = Journalled("haptics", "constant").size();
        game.Frames();
    });
    phone.Run([&](Driver& game) {
        UntilStarted(game);
        pulse();
        EXPECT_EQ(Journalled("haptics", "constant").size(), phone.notes.get<std::size_t>());
    });
}

TEST(StandIns, ReportAMalformedScriptOnceAndKeepTheJournalSmall) {
    Phone phone;
    // About a million bytes of empty lines, which the start of the game has to cut down to under
    // 10,000.
    phone.folder.Write("outside/journal.jsonl", std::string(1 << 20, '\n'));
    phone.Run([&](Driver& game) {
        StartAtLevel(game, 2);
        EXPECT_LT(std::filesystem::file_size(phone.folder.Path() / "outside/journal.jsonl"), 10'000u);
        phone.folder.Write("outside/script.json", "{oops");
        game.Wait(2);
        // The file stays malformed during the two seconds, yet exactly one error may be reported.
        EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::HasSubstr("script.json")));
    });
}

}  // namespace
