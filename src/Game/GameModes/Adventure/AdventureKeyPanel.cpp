/*
 * Fills and builds the pop-up shown when a key is found. `Layout` has to come before `SetUp`,
 * which writes into its labels and payment row. The player leaves by continuing or by taking the
 * extra time, and either way the panel closes.
 */
#include "Game/GameModes/Adventure/AdventureKeyPanel.h"

#include "Game/Economy/PurchaseButton.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/Adventure/AdventureLevelMap.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Boosters/Booster.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"

void AdventureKeyPanel::SetUp() {
    const auto map = Game::Adventure::AdventureLevelMap::Current();
    keyText->SetText(fmt::format("You've got {}/{} Key Items!", map->totalCollectedKey, map->totalKey));
    const Game::LevelTimerHandler* clock = Game::Controller::Instance->gameController->LevelTimer();
    // Fractions are cut off, so 65.9 seconds show as "01:05". A level without a timer shows
    // "00:00". The full name is needed because this class has a `GetTime` of its own.
    timeText->SetRichText(fmt::format("Only <color=#f83033>{}</color> left!",
                                      Game::Utility::GetTime(clock ? static_cast<int>(clock->Time) : 0)));
    buttons->Add(EPaymentMethod::Ad, 1, [this](DataManagement::EResource) { GetTime(); });
    Show();
}

void AdventureKeyPanel::GetTime() {
    // The booster belongs to the game controller, so it can go on working after the panel has
    // closed. The controller must have an `AddTime` booster, as the result is used unchecked.
    Game::Booster::GetBooster(*Game::Controller::Instance->gameController, EBooster::AddTime)->Trigger().Forget();
    Close();
}

void AdventureKeyPanel::Layout() {
    const auto card = Look::PopUp(*this, "Key Found!", {.ribbon = Look::Tone::Orange, .closable = false});
    Look::Showcase(card, Game::Adventure::WorldAt(Game::Adventure::RunningWorld()).itemSrite);
    keyText = Look::Label(card, "", Look::Text::CardHeading);
    timeText = Look::Label(card, "", Look::Text::CardBody);

    const auto offer = Look::Well(card, {Look::Size::Content, 190});
    Look::Icon(offer, "items/time", 130).At({-290, 0});
    // Fixed text, not read from the booster, so the two have to be changed together.
    Look::Label(offer, "+60s", Look::Text::CardHeading, {180, 100}).At({-125, 0});
    buttons = Game::PaymentRow::Build(offer, "adventure_key_time").At({180, 0});
    Look::Button(card, "Continue", "Continue", Look::Tone::Green).Pulsing().OnClick(this, &AdventureKeyPanel::Close);
}
