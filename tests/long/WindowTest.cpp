#include "Engine/Graphics/Camera.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "support/Phone.h"
#include "support/Play.h"
#include "support/Player.h"

#include <fstream>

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

/// Runs the game in a window, without a sound device, asks for the window to be made 200 x 200, prints its size as
/// "WIDTHxHEIGHT" and then what the game wrote to standard error.
constexpr auto Squeeze = R"sh(
game=$1 data=$2
SDL_AUDIODRIVER=alsa AUDIODEV=nothing "$game" --data "$data" 2>"$data/stderr" &
player=$!
trap 'kill $player; wait' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name Tormelk | head -1)
sleep 2
xdotool windowsize "$window" 200 200
sleep 2
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "${WIDTH}x$HEIGHT"
kill $player; wait
trap - EXIT
cat "$data/stderr"
)sh";

/// Runs the game in a window into its first round and sends it to the background in each way there is: it loses focus
/// and gets it back; it is minimised and restored, keeping its focus; it is hidden and shown again, which without a
/// window manager brings no focus back, until a click into it does. In all it is in the background for 18 s and at the
/// front for 10 s. Then it pauses with Escape and goes home, which reports the round's time. Takes the game, its data
/// folder, and as "X,Y" in thousandths of the window an empty part of the board and the pause screen's Home.
constexpr auto Background = R"sh(
game=$1 data=$2 empty=$3 home=$4
SDL_AUDIODRIVER=dummy "$game" --data "$data" &
player=$!
trap 'kill $player; wait' EXIT
window=$(timeout 30 xdotool search --sync --onlyvisible --name Tormelk | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
at() { echo $((X + WIDTH * ${1%,*} / 1000)) $((Y + HEIGHT * ${1#*,} / 1000)); }
root=$(xwininfo -root | awk '/Window id/ { print $4 }')
timeout 60 bash -c "until grep -qs Tracking_Round '$data/outside/journal.jsonl'; do sleep 0.05; done" || exit 1
sleep 2
xdotool windowfocus "$root"
sleep 6
xdotool windowfocus "$window"
sleep 2
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
sleep 6
xprop -id "$window" -remove _NET_WM_STATE
sleep 2
xdotool windowunmap --sync "$window"
sleep 3
xdotool windowmap --sync "$window"
sleep 3
xdotool mousemove $(at "$empty") click 1
sleep 4
xdotool key Escape
sleep 1.5
xdotool mousemove $(at "$home") click 1
sleep 2
)sh";

std::string Output(const std::string& command) {
    std::string output;
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    for (std::array<char, 256> chunk{}; pipe && fgets(chunk.data(), chunk.size(), pipe.get());) {
        output += chunk.data();
    }
    return output;
}

TEST(Window, KeepsItsMinimumSizeAndSaysOnceThatItPlaysSilent) {
    const TempFolder folder;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tormelk");
    std::istringstream output(
        Output(fmt::format("xvfb-run -a -s '-screen 0 1280x1024x24' bash '{}' '{}' '{}'",
                           folder.Write("squeeze", Squeeze).string(), program.string(), folder.Path().string())));
    std::string size;
    std::getline(output, size);
    int width = 0, height = 0;
    ASSERT_EQ(std::sscanf(size.c_str(), "%dx%d", &width, &height), 2) << size;
    EXPECT_GE(width, 300);
    EXPECT_GE(height, 500);
    std::vector<std::string> errors;
    for (std::string line; std::getline(output, line);) {
        errors.push_back(line);
    }
    EXPECT_EQ(errors, std::vector<std::string>{"tormelk: there is no sound device, so the game plays silent"});
}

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

std::string Thousandths(Vec2 pixels) {
    const Vec2 at = pixels / Engine::ScreenSize() * 1000;
    return fmt::format("{:.0f},{:.0f}", at.x, at.y);
}

TEST(Window, InTheBackgroundTheCountdownStandsStillAndAClickBringsItBack) {
    Phone scout;
    scout.Run([&](Drive::Driver& game) {
        EnterLevel(game, 1);
        game.Back();
        game.UntilScreen("PausePanel");
        scout.notes["home"] = Thousandths(game.FindButton("Home")->pixels.Centre());
    });

    const Phone phone;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tormelk");
    const std::string command = fmt::format("xvfb-run -a -s '-screen 0 1280x1024x24' bash '{}' '{}' '{}' 500,700 {}",
                                            scout.folder.Write("background", Background).string(), program.string(),
                                            phone.folder.Path().string(), scout.notes["home"].get<std::string>());
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::optional<int> played;
    std::ifstream journal(phone.folder.Path() / "outside/journal.jsonl");
    for (std::string line; std::getline(journal, line);) {
        if (const Json entry = Json::parse(line); entry["name"] == "PlayTime") {
            played = entry["params"]["Round1"].get<int>();
        }
    }
    // Counted at the frame rates of the background, the 18 s there would add 5 to 18 s. The round's clock reports whole
    // seconds, a quarter of a second late.
    ASSERT_TRUE(played) << "the game never went home";
    EXPECT_GE(*played, 8);
    EXPECT_LE(*played, 11);
}

}  // namespace
