#include "support/Phone.h"

#include "support/Outside.h"
#include "support/Player.h"

#include <sys/wait.h>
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
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        running = this;
        failuresBefore = Failures();
        try {
            Drive::Driver game(options);
            const ScopeGuard check(ExpectNoErrors);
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
    ASSERT_EQ(status, 0) << "the run of the game failed; see above";
    notes = Engine::ReadJson(folder.Path() / NotesFile);
}

void Phone::Kill() {
    ExpectNoErrors();
    _exit(FinishRun());
}

void Phone::CopyFrom(const Phone& other) {
    std::filesystem::remove_all(folder.Path());
    std::filesystem::copy(other.folder.Path(), folder.Path(), std::filesystem::copy_options::recursive);
}
