/*
 * Runs each fuzz target over the files in its own directory; a std::exception counts as a refusal
 * and passes, unless the file's stem is "seed", which the target must accept.
 */
#include "fuzz/Targets.h"
#include "support/Stage.h"

namespace {
using FuzzCases = Stage;

TEST_F(FuzzCases, TheSeedsAndPastFindingsAreReadOrRefused) {
    for (const auto& [name, target] : FuzzTargets()) {
        for (const std::filesystem::path& file :
             std::filesystem::directory_iterator(std::filesystem::path(TORMELK_FUZZ_CASES) / name)) {
            try {
                target(Engine::ReadFile(file));
            } catch (const std::exception& refusal) {
                EXPECT_NE(file.stem(), "seed") << file << ": " << refusal.what();
            }
        }
    }
    driver.TakeErrors();
}

}  // namespace
