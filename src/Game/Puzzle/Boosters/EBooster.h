#pragma once

/// The numbers are the ids of the Booster table.
enum class EBooster {
    Hint,
    Undo,
    Unscrew,
    AddTime,
    UnlockHole,
    Replay,
    Hammer,
    Skip,
    ReplayLevel,
    SkipLevel,
    AdventureReplay,
    Resolve
};
