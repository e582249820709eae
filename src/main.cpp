/*
 * Reads the command line, then runs the game loop until the runtime stops. Failures thrown inside
 * the try block end in one line on stderr and a failing exit code.
 */
#include "Engine/Scene/Runtime.h"
#include "Game/App.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Desktop/Folders.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App commandLine("Tormelk: move the bolts until every block has fallen.", "tormelk");
    // Set before the option is added, because capture_default_str shows the current value in the
    // help.
    std::string dataFolder = Platform::DefaultDataFolder();
    commandLine.add_option("--data", dataFolder, "The folder for saves and settings")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine.set_version_flag("--version", "Tormelk " TORMELK_VERSION);
    // Returns from main after help, version or a bad argument, before a host is created.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Platform::DesktopHost host(dataFolder);
        // Declared after the host it uses, and so destroyed before it.
        Engine::Runtime runtime(host);
        Game::App::Start();
        host.Run([&](float seconds) {
            runtime.Step(seconds);
            // A hidden window skips only the drawing; the game still steps.
            if (host.display->IsVisible()) {
                runtime.Draw();
            }
            return runtime.IsRunning();
        });
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tormelk: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
