// libFuzzer's entry. $TORMELK_FUZZ names the target; see docs/testing.md.

#include "Driver/Driver.h"
#include "fuzz/Targets.h"
#include "support/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const TempFolder folder;
    // Never destroyed: by the time of the exit, the engine's own statics may be gone.
    [[maybe_unused]] static const auto* const game = new Drive::Driver({folder.Path()}, Game::App::Register);
    static const auto target = FuzzTargets().at(std::getenv("TORMELK_FUZZ") ? std::getenv("TORMELK_FUZZ") : "");
    try {
        target({data, size});
    } catch (const std::exception&) {
    }
    Engine::Errors::Take();
    return 0;
}
