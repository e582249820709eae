#pragma once

#include "Game/Economy/Reward.h"
#include "Game/Prelude.h"

namespace Game {

class ChallengeGameController;

/// The screens of the modes that are played in packs, which the level flow opens without knowing them. Their own
/// folder gives them when it registers.
class IPackScreens {
public:
    static inline std::unique_ptr<IPackScreens> Instance;

    virtual ~IPackScreens() = default;
    /// The end screen of a won level, paying the level's rewards and, at the end of a pack, its chest. Going on from it
    /// continues in `level`, or goes to the list when the next pack is still locked.
    virtual Task<> ShowEndGame(Ref<ChallengeGameController> level, std::vector<Reward> own,
                               std::vector<Reward> chest) = 0;
    /// Loads the home scene and opens the list of those modes there; its back key returns to `from`.
    virtual void OpenListAtHome(std::string from) = 0;
};

}  // namespace Game
