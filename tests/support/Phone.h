#pragma once

#include "Driver/Driver.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

/// A device on which a test starts the whole game, as often as it likes. Each run is a process of its own on the same
/// data folder, so only what was saved carries over.
///
///     Phone phone;
///     phone.Run([](Drive::Driver& game) { game.UntilScreen("GamePanel"); });
class Phone {
public:
    /// Its player lives where no consent form is needed, until a test scripts otherwise.
    Phone();

    /// Starts the game and plays `script`, whose expectations count as usual. It also fails the test to throw, to
    /// crash, or to leave anything in the error list.
    void Run(const std::function<void(Drive::Driver&)>& script);
    /// Ends the current run as a kill between two frames would. Only inside a script.
    [[noreturn]] static void Kill();

    /// Where a real SIGKILL ends a run.
    struct KillPoint {
        int frame = 1;            ///< Counted from 1.
        bool afterSaves = false;  ///< Once the frame has stored its writes; otherwise at its first physics step.
    };
    /// Plays `script` as `Run` does, until the process is killed at that point. False when the script ended first.
    bool RunUntilKilled(const std::function<void(Drive::Driver&)>& script, KillPoint kill);
    /// Takes over what another phone has saved.
    void CopyFrom(const Phone& other);

    bool seesOffers = false;  ///< Otherwise no sale opens unasked, at any level.
    TempFolder folder;
    Drive::Options options;  ///< The clock and seed of the next run.
    Json notes;              ///< What a script writes here is still here after its run.

private:
    /// Gives the run's status as `waitpid` does.
    int Start(const std::function<void(Drive::Driver&)>& script, std::optional<KillPoint> kill);
};
