/*
 * Reads the options, builds one driver and runs each non-blank line of standard input on it in
 * turn, so a command finds the state that earlier ones left. Blank lines get no answer. An
 * exception that escapes a command ends the whole session with a message on stderr.
 */
#include "Driver/Commands.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

int main(int argc, char** argv) {
    CLI::App commandLine(
        "Plays Tormelk without a window: one command a line in, one line of JSON out. See docs/driver.md.",
        "tormelk-drive");
    Drive::Options options;
    std::string dataFolder;
    std::string size = "1080x1920";
    commandLine.add_option("--data", dataFolder, "The folder for saves and settings")->type_name("DIR")->required();
    commandLine.add_option("--seed", options.seed, "The seed of all that is random")->capture_default_str();
    commandLine.add_option("--now", options.now, "The device's clock at the start")->capture_default_str();
    commandLine.add_option("--size", size, "The screen in pixels")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        options.dataFolder = dataFolder;
        // Five digits at most per number keep both within an int. "1080" fills one field and fails
        // the count, while "0x1920" fills two and fails the minimum.
        if (std::sscanf(size.c_str(), "%5dx%5d", &options.size.width, &options.size.height) != 2 ||
            std::min(options.size.width, options.size.height) <= 0) {
            Fail("a size must read like 1080x1920");
        }
        Drive::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) {
                continue;
            }
            // Bytes that are not UTF-8 are replaced, as `dump` would otherwise throw.
            std::cout << Drive::Execute(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tormelk-drive: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
