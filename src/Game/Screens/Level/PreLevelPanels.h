#pragma once

#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Puzzle/Flow/LevelSession.h"

/// A screen before a level, which the player can leave once its opener allows it.
class PreLevelPanel : public UI::Panel {
public:
    bool canClose = false;
    Ref<Object> saleHolder;  ///< Room for an offer, below the screen's own content.

    void ActiveClose();
    void Next();
    void OnBack() override { Next(); }

protected:
    /// Gives the column that holds the content; call `AddEnd` after filling it.
    Object& AddColumn();
    /// The room for an offer, and the button that leaves. Gives the button's label.
    Engine::Label& AddEnd(Object& column);

private:
    Ref<Object> closeBtn;
};

/// The level's number, and how many players pass it.
class StageBanner final : public PreLevelPanel {
public:
    void SetUp(const Game::LevelSession& session);
    /// Shows the first of the named offer cards that suits the player. False when none does.
    bool ShowSalePopUp(const std::vector<std::string>& saleIds);
    void Layout();

private:
    Ref<Engine::Label> levelText;
    Ref<Engine::Label> descriptionText;
};

class StartGameSalePanel final : public PreLevelPanel {
public:
    void SetUp(const Game::LevelSession& session);
    void Layout();

private:
    Ref<Engine::Label> continueText;
};
