/*
 * Runs the game in a child process without a display and checks its exit status and output.
 */
#include "Engine/Assets/Files.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

TEST(CommandLine, WithoutADisplayTheGameSaysSoInOneLineAndFails) {
    const TempFolder folder;
    // The game must lie in the same folder as this test's own executable.
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tormelk");
    // Both streams share one file, so any extra output fails the comparison.
    const std::string command = fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY '{0}' --data '{1}' >'{1}/out' 2>&1",
                                            game.string(), folder.Path().string());
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_EQ(Engine::ReadFile(folder.Path() / "out"), "tormelk: there is no display to open a window on\n");
}
