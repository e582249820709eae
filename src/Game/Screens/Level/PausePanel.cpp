/*
 * Pauses the level and lets the player resume, replay or go home. SetUp takes the hold on the
 * level and hides the HUD's actions, and Deactive undoes both. PauseStateHandler sits on the same
 * root and announces the paused state and the return from it as the screen is enabled and
 * disabled.
 */
#include "Game/Screens/Level/PausePanel.h"

#include "Game/Ads/NativeAdBanner.h"
#include "Game/Economy/LifeService.h"
#include "Game/Economy/LifeViews.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelPause.h"
#include "Game/Sales/FlashSalePlaceHolder.h"
#include "Game/Screens/Hud/GamePanel.h"
#include "Game/Screens/Level/ReplayLevelBoosterButton.h"
#include "Game/StartUp/FullScreenStateTracker.h"

void PauseStateHandler::OnEnable() {
    // Read before the broadcast, so that it holds the state to return to and not the pause itself.
    disableState = FullScreenStateTracker::CurrentState;
    Messenger::Broadcast<EventKey::OnGameStateChanged>(EGameState::Paused);
}

void PauseStateHandler::OnDisable() {
    Messenger::Broadcast<EventKey::OnGameStateChanged>(disableState);
}

void PausePanel::SetUp() {
    pause = Game::LevelPause::Hold();
    ShowHudActions(false);
    Show();
}

void PausePanel::ShowHudActions(bool shown) {
    // Without a HUD there is nothing to show or hide.
    if (GamePanel* hud = GamePanel::Instance.Get()) {
        hud->ShowActions(shown);
    }
}

void PausePanel::Layout() {
    Root().Add<PauseStateHandler>();
    const auto card = Look::PopUp(*this, "Paused", {.ribbon = Look::Tone::Blue});
    Look::Button(card, "Resume", "Resume", Look::Tone::Green).Pulsing().OnClick(this, &PausePanel::Close);
    Look::Well(card, {Look::Size::Content, 190}).Add<ReplayLevelBoosterButton>().Layout();
    const auto leave = Look::Well(card, {Look::Size::Content, 190});
    Look::LeftLabel(leave, "Leave the level", Look::Text::CardBody, {330, 150}).At({-180, 0});
    UseLifeMarker::Build(Look::PriceButton(leave, "Home", "icons/home", "Home", Look::Tone::Red, Look::Size::HalfButton)
                             .At({180, 0})
                             .OnClick(this, &PausePanel::Home));
    NativeAdPlaceHolder::AddTo(card.screen);
    FlashSale_PlaceHolder::AddTo(card.screen);
}

void PausePanel::Home() {
    // Going home takes a life and starts loading a scene, so further taps on this screen are shut
    // out first.
    Root().takesTaps = false;
    overrideBack = true;
    // Leaving counts as a lost level, with BackHome as the reason. The session is dereferenced, so
    // Home needs a level in progress.
    Messenger::Broadcast<EventKey::OnGameFinished>(*Game::Controller::Instance->CurrentLevelSession, false,
                                                   ELoseReason::BackHome);
    LifeService::ConsumeLife(1);
    Game::Controller::LoadMenuScene().Forget();
    Messenger::Broadcast<EventKey::SendPlayTimeTracker>("HomePause");
}

void PausePanel::Deactive() {
    ShowHudActions(true);
    Panel::Deactive();
    // Released last, so that the level stays held until the screen is inactive and the HUD's
    // actions are back.
    pause.Release();
}
