/*
 * Plays each run of the game in a forked child, so that it can end by an exit, a kill or a crash
 * while the test process lives on. `Start` forks and returns the child's wait status; the child's
 * notes come back as a file in the data folder, which `Run` reads after a success. The file-level
 * variables are set in the child alone, where they let the static `Kill` find the current phone
 * and tell new failures from inherited ones.
 */
#include "support/Phone.h"

#include "support/Outside.h"
#include "support/Player.h"

#include <sys/wait.h>

#include <csignal>
#include <unistd.h>

namespace {
constexpr auto NotesFile = "notes.json";

const Phone* running = nullptr;
int failuresBefore = 0;  ///< A run inherits those of the test that started it.

int Failures() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

int FinishRun() {
    running->folder.Write(NotesFile, running->notes.dump());
    std::fflush(nullptr);
    return Failures() > failuresBefore ? EXIT_FAILURE : EXIT_SUCCESS;
}

void ExpectNoErrors() {
    EXPECT_THAT(Engine::Errors::Take(), testing::IsEmpty());
}

/// What went wrong so far has been said; the kill itself leaves everything else as it is.
[[noreturn]] void DieNow() {
    ExpectNoErrors();
    std::fflush(nullptr);
    if (Failures() > failuresBefore) {
        _exit(EXIT_FAILURE);
    }
    // `RunUntilKilled` takes this signal in the status for the wanted end, so a run with failures
    // has to leave by the exit code above instead.
    raise(SIGKILL);
    std::abort();
}

void KillAt(Drive::Driver& game, Phone::KillPoint kill) {
    if (kill.afterSaves) {
        game.afterFrame = [&game, kill] {
            if (game.FrameCount() >= kill.frame) {
                DieNow();
            }
        };
    } else {
        // For frame 1 a count of 0 is enough here, as 0 + 1 >= 1, while the other branch waits
        // until the count itself is 1.
        Engine::Runtime::onFixedStep.Add([&game, kill] {
            if (game.FrameCount() + 1 >= kill.frame) {
                DieNow();
            }
        });
    }
}

void PutOffOffers() {
    for (const char* key : {"SaleStartLevel", "FlashSaleStartLevel", "FlashSale2StartLevel", "ChainOfferUnlockLevel"}) {
        SetConfig(key, "1000000");
    }
}

}  // namespace

Phone::Phone() {
    options.dataFolder = folder.Path();
    ScriptOutside(folder.Path(), {{"consent.update", "notRequired"}});
}

void Phone::Run(const std::function<void(Drive::Driver&)>& script) {
    const int status = Start(script, {});
    ASSERT_EQ(status, 0) << "the run of the game failed; see above";
    notes = Engine::ReadJson(folder.Path() / NotesFile);
}

bool Phone::RunUntilKilled(const std::function<void(Drive::Driver&)>& script, KillPoint kill) {
    const int status = Start(script, kill);
    const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(wasKilled || status == 0) << "the run of the game failed; see above";
    return wasKilled;
}

int Phone::Start(const std::function<void(Drive::Driver&)>& script, std::optional<KillPoint> kill) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        running = this;
        failuresBefore = Failures();
        try {
            Drive::Driver game(options);
            // Declared after the game, so it checks the errors before the game is destroyed, also
            // when the script throws.
            const ScopeGuard check(ExpectNoErrors);
            if (kill) {
                KillAt(game, *kill);
            }
            if (!seesOffers) {
                PutOffOffers();
            }
            script(game);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        std::exit(FinishRun());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

void Phone::Kill() {
    ExpectNoErrors();
    // `_exit` skips the game's destructors and the exit handlers, so they get no chance to save
    // anything; the notes are written all the same.
    _exit(FinishRun());
}

void Phone::CopyFrom(const Phone& other) {
    std::filesystem::remove_all(folder.Path());
    std::filesystem::copy(other.folder.Path(), folder.Path(), std::filesystem::copy_options::recursive);
}
