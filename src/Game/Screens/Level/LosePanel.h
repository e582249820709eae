#pragma once

#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Puzzle/Flow/LevelSession.h"

class LosePanel : public UI::Panel {
public:
    /// `levelName` in place of the level's number, where a mode names its levels otherwise.
    void SetUp(const Game::LevelSession& session, std::string levelName);
    void SetUp(const Game::LevelSession& session) { SetUp(session, {}); }
    /// Gives the card, to which a derived screen adds its own buttons.
    Object& Layout();

    void Replay();
    void Home();
    void OnBack() override { Home(); }

protected:
    /// Closes the screen and runs `next`, after an interstitial if `mayShowAd`. Only the first call counts.
    void Leave(const std::string& trackedAs, bool mayShowAd, Action next);

private:
    Ref<Engine::Label> levelText;
    bool isLeaving = false;
};
