#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Prelude.h"

namespace Game {
class PaymentRow;
}

/// Restarts the level from its first round for lives, or, when they are short, for an advertisement. It closes the
/// screen that it is on.
class ReplayLevelBoosterButton final : public Component {
public:
    void Layout();
    void OnCreate() override;
    /// In lives.
    static int Fee();

private:
    void ReplayLevel(DataManagement::EResource resource);
    void OnFailed();

    Ref<Game::PaymentRow> payments;
};
