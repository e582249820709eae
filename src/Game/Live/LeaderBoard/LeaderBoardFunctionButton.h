/*
 * Home screen button that creates the rank panel when selected and starts its set-up without
 * waiting for it. The panel shows itself later, from its own SetUp.
 */
#pragma once

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/LeaderBoard/RankPanel.h"
#include "Game/Live/LeaderBoard/ScreenKeys.h"
#include "Game/Screens/Home/GameFunctionButton.h"

class LeaderBoardFunctionButton final : public GameFunctionButton {
    bool IsAvailable() override { return true; }
    void OnSelected() override { Open().Forget(); }

    static Task<> Open() {
        const auto panel = co_await UI::PanelManager::CreateAsync<RankPanel>(UI::Key::RankPanel);
        panel->SetUp().Forget();
    }
};
