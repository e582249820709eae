#include "Engine/Graphics/Camera.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"

namespace {

/// Takes the game, its data folder, and the clicks as "X,Y" in thousandths of the window. Clicks that come before the
/// round has started do nothing, so they are repeated.
constexpr auto Script = R"sh(
game=$1 data=$2
shift 2
SDL_AUDIODRIVER=dummy "$game" --data "$data" &
player=$!
trap 'kill $player; wait' EXIT
eval "$(timeout 30 xdotool search --sync --onlyvisible --name Tormelk getwindowgeometry --shell)"
for pass in 1 2 3 4 5; do
    sleep 3
    for click; do
        xdotool mousemove $((X + WIDTH * ${click%,*} / 1000)) $((Y + HEIGHT * ${click#*,} / 1000)) click 1 sleep 0.4 || exit 1
    done
done
)sh";

TEST(Window, TheFirstLevelIsWonWithRealClicks) {
    Phone scout;
    scout.Run([&](Drive::Driver& game) {
        EnterLevel(game, 1);
        std::string clicks;
        for (const Game::Level::MoveData move : Drive::CurrentBoard().solution) {
            for (const int pin : {move.from, move.to}) {
                const Vec2 at =
                    Drive::Driver::ToPixels(Drive::CurrentBoard().PinPosition(pin)) / Engine::ScreenSize() * 1000;
                clicks += fmt::format(" {:.0f},{:.0f}", at.x, at.y);
            }
        }
        scout.notes["clicks"] = clicks;
    });

    Phone phone;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tormelk");
    const std::string command = fmt::format("xvfb-run -a -s '-screen 0 1280x1024x24' bash '{}' '{}' '{}'{}",
                                            scout.folder.Write("click", Script).string(), program.string(),
                                            phone.folder.Path().string(), scout.notes["clicks"].get<std::string>());
    ASSERT_EQ(std::system(command.c_str()), 0);
    phone.Run([](Drive::Driver& game) {
        UntilSaveLoaded(game);
        EXPECT_EQ(PlayerSave().playData.GetData(Game::EGameMode::Normal).level, 1);
    });
}

}  // namespace
