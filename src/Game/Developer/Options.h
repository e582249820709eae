#pragma once

namespace DevelopmentOptions {

/// Display aids. A view applies them when it is enabled and on each `EventKey::DevelopmentOptionUpdated`.
class Options {
public:
    /// The one instance that the game reads.
    static Options& Shared() {
        static Options shared;
        return shared;
    }

    bool backGroundEnabled = true;
    bool gameUIEnabled = true;
    bool unlockAllHole = false;
    bool hideBoard = false;
};

}  // namespace DevelopmentOptions
