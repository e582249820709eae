#pragma once

#include "Game/DataManagement/PlayerDataService.h"
#include "support/Stage.h"

/// A stage on which the player's records are loaded.
class SaveStage : public Stage {
protected:
    SaveStage() { Reload(); }
    ~SaveStage() override { playerData->OnDestroyed().Forget(); }

    /// Drops what is in memory and loads what was saved, as the next start would.
    void Reload() { playerData->OnStarted().Forget(); }

    std::shared_ptr<Service::PlayerDataService> playerData = std::make_shared<Service::PlayerDataService>();
};
