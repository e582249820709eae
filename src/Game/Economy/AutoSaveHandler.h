#pragma once

#include "Game/DataManagement/PlayerDataService.h"

/// Saves every record every two minutes, for the rest of the run. Nothing is saved on pausing or quitting.
class AutoSaveHandler final : public Component {
public:
    void OnStart() override {
        constexpr float IntervalSeconds = 120;
        Scenes::KeepAcrossScenes(Root());
        timer.Repeat(
            IntervalSeconds,
            [] {
                if (Service::PlayerDataService::IsReady()) {
                    PlayerSave().Save();
                }
            },
            Clock::Unscaled);
    }

private:
    Timer timer{*this};
};
