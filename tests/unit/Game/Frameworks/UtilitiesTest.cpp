/*
 * Checks helpers that turn text into values and back, a table of constants keyed by id, and an
 * updater that spreads its calls over frames. The parsing and formatting cases are plain calls
 * with fixed results. The slicer case registers two counters and lets the driver run frames, so
 * its counts depend on how many frames pass before and after one of them is deregistered.
 */
#include "Game/Frameworks/Utilities/ConstantDataSO.h"
#include "Game/Frameworks/Utilities/UpdateSlicer.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "support/Stage.h"

namespace {
using Utilities = Stage;

TEST_F(Utilities, APaymentListIsReadWholeOrNotAtAll) {
    using testing::Pair;
    EXPECT_THAT(Game::Utility::GetPayments("Coin,100;Ad,1,extra"),
                testing::ElementsAre(Pair(EPaymentMethod::Coin, 100), Pair(EPaymentMethod::Ad, 1)));
    // The last separator in "Coin,100;" opens an empty entry, and 99999999999 is more than a
    // 32-bit int holds. Either one refuses the whole list, though a valid payment may stand before
    // it.
    for (const char* malformed : {"", "coin,100", "Coin", "Coin,100;", "Coin,ten", "Coin,99999999999"}) {
        EXPECT_THROW(Game::Utility::GetPayments(malformed), std::runtime_error) << malformed;
    }
}

TEST_F(Utilities, TimesAndLevelNumbersArePadded) {
    // 599 is 9 * 60 + 59. 3725 is 62 * 60 + 5: minutes run on past 59, as no hours are split off.
    EXPECT_EQ(Game::Utility::GetTime(599), "09:59");
    EXPECT_EQ(Game::Utility::GetTime(3725), "62:05");
    EXPECT_EQ(ScriptExtension::ConvertToLevelFormat(5, 3), "005");
    EXPECT_EQ(ScriptExtension::ConvertToLevelFormat(1234, 3), "1234");
    EXPECT_EQ(ScriptExtension::ConvertToLevelFormat(0, 3), "0000");
}

TEST_F(Utilities, AConstantIsKeptOncePerId) {
    ConstantDataSO constants;
    constants.Add({.ID = "Gift", .Key = "", .Comment = "first"});
    constants.Add({.ID = "Spin", .Key = "LuckySpin", .Comment = ""});
    constants.Add({.ID = "Gift", .Key = "", .Comment = "second"});
    ASSERT_EQ(constants.variables.size(), 2);
    EXPECT_EQ(constants.Get("Gift").Comment, "second");
    EXPECT_EQ(constants.Get("Gift").GetKey(), "Gift");
    EXPECT_EQ(constants.Get("Spin").GetKey(), "LuckySpin");
    EXPECT_FALSE(constants.Contains({.ID = "Race", .Key = "", .Comment = ""}));
    EXPECT_TRUE(constants.Get("Race").ID.empty());
}

TEST_F(Utilities, ASlicedMemberRunsOneFrameInFour) {
    struct Counter final : IBatchUpdate {
        void BatchUpdate() override { ++frames; }
        void BatchFixedUpdate() override { ++steps; }
        int frames = 0;
        int steps = 0;
    } sliced, always;
    using enum UpdateSlicer::UpdateMode;
    auto& slicer = NewObject().Add<UpdateSlicer>();
    slicer.RegisterSlicedUpdate(sliced, Auto, None);
    slicer.RegisterSlicedUpdate(always, Always, BucketC);
    driver.Frames(12);
    slicer.DeregisterSlicedUpdate(always);
    driver.Frames(4);
    // Sixteen frames in a row hold four turns of a one-in-four slice, whichever slice `Auto`
    // picks. `always` stays at the 12 frames that ran before it was deregistered.
    EXPECT_EQ(std::tuple(sliced.frames, sliced.steps, always.frames, always.steps), std::tuple(4, 0, 12, 2));
}

}  // namespace
