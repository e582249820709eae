#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Puzzle/Boosters/EGameAction.h"
#include "Game/Puzzle/Flow/ELoseReason.h"
#include "Game/Puzzle/Flow/LevelSession.h"

/// What a mode's HUD holds besides the pause button, the level number and the clock.
struct HudParts {
    std::vector<Game::EGameAction> actions;  ///< The buttons below the board.
    bool showsStage = true;                  ///< The level's number, with what stands below it.
    bool showsRounds = true;                 ///< The round markers; otherwise the mode's title stands in their place.
    bool countsBlocks = true;
    bool offersSkip = true;
};

/// The HUD. It lasts through the rounds of one attempt at a level, and goes on listening while it is hidden.
class GamePanel : public UI::Panel {
public:
    static inline Ref<GamePanel> Instance;

    /// Where the sale's button stands, from the top right, below the clock: a mode's own views keep clear of it.
    static constexpr Vec2 SaleAt{-84, -196};

    int moreTimeShowConfig = 10;  ///< Seconds left under which more time is offered.

    void SetUp() { Show(); }
    /// Gives the safe area, to which a derived HUD adds its own views.
    Object& Layout(const HudParts& parts);

    void Pause();
    void SkipRoundAD();
    /// The pause screen puts its offers where the buttons below the board stand, so it hides them while it is up.
    void ShowActions(bool shown);

    void PostInit() override { Instance = this; }
    void OnCreate() override;
    void Show() override;
    void OnBack() override { Pause(); }

protected:
    virtual void OnLevelClear(bool result, ELoseReason reason);

private:
    void LayOutSkipButtons(Object& screen);
    void LayOutRemoveAds(Object& screen);
    void OnLevelStart(const Game::LevelSession& session);
    void OfferSkip();
    Task<> OfferRemoveAds(Game::LevelSession session);
    void HideOffers();

    Ref<Object> actionBar;
    Ref<Object> skipRoundBtn;
    Ref<Object> skipRoundAdBtn;
    Ref<Object> removeAdBtn;
    Ref<Object> moreTimeBtn;
};

namespace Screens::Hud {
void Register();
}
