#include "Engine/Scene/Runtime.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"

namespace {
using Drive::Driver;

/// Draws every frame as the game does, and now and then checks that the frame kept from drawing only what changed
/// is the one that drawing it whole gives.
class Watcher {
public:
    explicit Watcher(Driver& game) : game(game) {
        game.afterFrame = [this] { Frame(); };
    }
    ~Watcher() { game.afterFrame = {}; }

    int partial = 0;    ///< Frames that drew part of the screen.
    int unchanged = 0;  ///< Frames that drew nothing.
    int whole = 0;      ///< Frames that drew the whole screen.
    int compared = 0;

private:
    static constexpr int FramesBetweenChecks = 9;

    void Frame() {
        Engine::Runtime& runtime = Engine::Runtime::Current();
        runtime.Draw();
        const std::vector<Platform::PixelRect> parts = runtime.Redrawn();
        const Platform::PixelSize size = Platform::Screen().Resolution();
        if (parts.empty()) {
            ++unchanged;
        } else if (parts.size() == 1 && parts.front() == Platform::PixelRect{0, 0, size.width, size.height}) {
            ++whole;
        } else {
            ++partial;
        }
        if (game.FrameCount() % FramesBetweenChecks == 0) {
            const Platform::Bitmap kept = runtime.Capture();
            runtime.RedrawAll();
            const Platform::Bitmap drawnWhole = runtime.Capture();
            ASSERT_EQ(kept.width, drawnWhole.width);
            const auto difference = std::ranges::mismatch(kept.bytes, drawnWhole.bytes);
            const std::ptrdiff_t at = (difference.in1 - kept.bytes.begin()) / Platform::Bitmap::BytesPerPixel;
            EXPECT_TRUE(difference.in1 == kept.bytes.end())
                << "frame " << game.FrameCount() << " differs at pixel " << at % kept.width << ", " << at / kept.width
                << " on " << ::testing::PrintToString(game.Screens());
            ++compared;
        }
    }

    Driver& game;
};

/// Plays `script` from the home screen of a player at `level`, on a small phone, drawing and checking every frame.
void WatchedFrom(int level, const std::function<void(Driver&, const Watcher&)>& script) {
    Phone phone;
    phone.options.size = {540, 960};
    phone.Run([&](Driver& game) {
        StartAtLevel(game, level);
        const Watcher watcher(game);
        script(game, watcher);
    });
}

/// The home screen's turning rays and pulsing button, the shop, a round played to its end screen and the way home:
/// a frame where little moved draws little, one where nothing moved draws nothing, and what is kept on the screen
/// is always what a whole frame would have drawn.
/// Halfway, the frames are drawn smaller than the screen, into a picture of their own.
TEST(Drawing, OnlyWhatChangedIsDrawnAgainAndTheScreenIsAsIfDrawnWhole) {
    WatchedFrom(3, [](Driver& game, const Watcher& watcher) {
        game.Wait(1.5f);
        game.Tap("Shop");
        game.UntilScreen("ShopPanel");
        game.Wait(1);
        game.Back();
        game.UntilScreenGone("ShopPanel");
        Platform::Screen().SetResolution({360, 640});
        game.Tap("Play");
        UntilRoundStarts(game);
        game.Wait(2);
        WinLevel(game);
        game.UntilScreen("EndGamePanel");
        game.Wait(2);
        EXPECT_GT(watcher.compared, 40);
        EXPECT_GT(watcher.partial, watcher.whole);
        EXPECT_GT(watcher.unchanged, 10);
    });
}

/// A player tapping anywhere, from a save that has most screens open to it: whatever opens, closes or moves, the screen
/// stays as a whole frame would draw it.
TEST(Drawing, ARandomPlayerAlwaysSeesTheScreenAsIfDrawnWhole) {
    WatchedFrom(40, [](Driver& game, const Watcher& watcher) {
        game.Monkey(40);
        EXPECT_GT(watcher.compared, 200);
    });
}

}  // namespace
