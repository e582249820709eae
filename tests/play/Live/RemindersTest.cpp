#include "Game/Outside/NotificationService.h"
#include "support/Outside.h"
#include "support/Phone.h"
#include "support/Player.h"

namespace {

TEST(Reminders, TheyAreSetAfterAMinuteNeverForTheNightAndOneThatArrivesInPlayLeavesTheOthersToCome) {
    Phone phone;
    phone.options.now = "2026-12-26T03:24:00";
    phone.Run([](Drive::Driver& game) {
        StartAtLevel(game, 2);
        EXPECT_THAT(Journalled("notifications", "schedule"), testing::IsEmpty());
        game.Wait(60);
        const std::vector<Json> scheduled = Journalled("notifications", "schedule");
        ASSERT_EQ(scheduled.size(), 3u);
        EXPECT_EQ(scheduled[0]["channel"], "Tormelk_Notification");
        // A day after 03:25 is 03:25 again, in the night. Seven hours more make 31 hours, which is
        // 10:25 on the next day.
        EXPECT_EQ(scheduled[0]["inSeconds"], (24 + 7) * 3600);

        const int race =
            Service::Get<Service::NotificationService>().PushNotification("Race", "Go", TimeSpan::FromHours(20));
        EXPECT_EQ(Journalled("notifications", "schedule").back()["inSeconds"], 20 * 3600);
        // 21 hours lie past the pushed notification at 20 but before the reminder at 31.
        game.SkipTime(21 * 3600);
        game.Frames();
        // The one that was shown is taken away.
        EXPECT_EQ(Json(Journalled("notifications", "cancel")), Json::array({{{"id", race}}}));
        game.SkipTime(30 * 24 * 3600);
        game.Frames();
        // The three reminders and the pushed one.
        EXPECT_EQ(Journalled("notifications", "deliver").size(), 4u);
    });
}

}  // namespace
