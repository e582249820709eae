/*
 * Fills the win card and, once the reward is given, may ask the player for a rating. Layout keeps
 * the gift bar and the lucky spin button, because OnLeaving has to switch them off later.
 * OnRewarded passes a saved flag and a check of the level before it opens the RatePanel, and only
 * the highest rating leads on to the review request. Each stage of that path sends its own
 * analytics.
 */
#include "Game/Screens/EndGame/EndGamePanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/Adventure/AdventureFunctionButton.h"
#include "Game/GameModes/Adventure/AdventureMapPreviewPanel.h"
#include "Game/Live/LuckySpin/LuckySpinButton.h"
#include "Game/Live/LuckySpin/LuckySpinProgress.h"
#include "Game/Live/Race/SmartRaceButton.h"
#include "Game/Outside/ReviewHandler.h"
#include "Game/Screens/EndGame/RatePanel.h"
#include "Game/Screens/EndGame/ScreenKeys.h"
#include "Game/Screens/Gift/GiftProgress.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace {
// The key of the saved flag. Under another key, players who were already asked would be asked
// again.
constexpr auto WasAskedToRate = "Review";
/// When the level's gift token runs into its bar.
constexpr float GiftBarSecond = 0.7f;

EventBuilder RateEvent(int level, std::string_view action) {
    return EventBuilder::Create(TrackingEventKey::RATE, level).Add("Action", action);
}

}  // namespace

void EndGamePanel::Layout() {
    const auto card = AddCard("Level Complete!");
    auto& gift = Look::Box(card).Add<GiftBoxProgress>();
    gift.delayCheckStart = GiftBarSecond;
    gift.Layout();
    giftBar = gift;
    SmartRaceButton::AddToWinCard(card);
    const auto spin = Look::BareButton(card, "LuckySpin", {});
    spin.Add<LuckySpinProgress>().Layout(Look::Size::Content);
    // The handler reads luckySpinBtn through `this` when it is tapped, by which time this
    // assignment is done.
    luckySpinBtn = spin.OnClick(this, [this] { LuckySpinButton::Offer(luckySpinBtn->Root()); });
    AdventureFunctionButton::AddToWinCard(card).OnClick(this, &EndGamePanel::GoOnAdventure);
    AddButtons(card);
}

void EndGamePanel::GoOnAdventure() {
    // Both steps wait in the callback given to Leave, so nothing happens to the flag or the map at
    // the tap itself. The flag is cleared before the map preview is offered, and onNext is handed
    // on to it.
    Leave("", [this] {
        willCloseOtherPanelWhenDeactive = false;
        AdventureMapPreviewPanel::OfferNextArea(onNext).Forget();
    });
}

void EndGamePanel::OnLeaving() {
    giftBar->SetEnabled(false);
    // Keeps a late tap from offering the spin while the panel is on its way out.
    luckySpinBtn->SetInteract(false);
}

Task<> EndGamePanel::OnRewarded() {
    // Comes first, so that a player who was already asked does not wait for the config.
    if (PlayerSave().propertyData.GetInt(WasAskedToRate) != 0) {
        co_return;
    }
    const auto config = co_await Game::GameConfig::GameConfigDataHandler::GetConfig();
    // A level that fails the check leaves the flag unset, so a later level can still ask.
    if (!config->gameConfig.rateConfig.Check(session.Level)) {
        co_return;
    }
    EventBuilder::Create(TrackingEventKey::RATE_SHOW).Push();
    RateEvent(session.Level, "Show").Push();
    // Set before the panel opens, so a player who quits the game during the prompt still counts as
    // asked.
    PlayerSave().propertyData.SetInt(WasAskedToRate, 1);
    const auto prompt = co_await UI::PanelManager::Open<RatePanel>(UI::Key::RatePanel);
    // Stays 0 if the panel closes without a rating, and that 0 is reported. The callback writes to
    // this local by reference, which holds because the coroutine waits below until the panel has
    // closed.
    int stars = 0;
    prompt->onRated = [&stars](int chosen) { stars = chosen; };
    co_await prompt->WaitForClose();
    RateEvent(session.Level, "Rate").Add("Star", std::to_string(stars)).Push();
    // With fewer stars the request is never made. The finish events also need the request to
    // return true.
    if (stars == RatePanel::MostStars && co_await ReviewHandler::Request()) {
        EventBuilder::Create(TrackingEventKey::RATE_FINISH).Push();
        RateEvent(session.Level, "Finish").Push();
    }
}

void Screens::EndGame::Register() {
    UI::RegisterScreen<EndGamePanel>(UI::Key::EndGamePanel);
    UI::RegisterScreen<RatePanel>(UI::Key::RatePanel);
}
