/*
 * Drives the home screen buttons of the three passes and the button that offers the VIP track. A
 * tap opens the pass screen when a season is running, or hands over to the pass's handler to
 * create one. The event pass may do both in one tap, with its tutorial in between. The VIP button
 * depends on the balance of the pass's VIP token and hides itself when that changes.
 */
#include "Game/Live/Passes/PassButtons.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/Passes/PassAnnouncements.h"
#include "Game/Live/Passes/PassHandlers.h"
#include "Game/Live/Passes/PassPanels.h"
#include "Game/Live/Passes/ScreenKeys.h"

void SeasonPassButton::OnCreate() {
    if (IsAvailable()) {
        // The save holds this pass through a pointer, so it is used after the availability test.
        // The picture then follows each newly created season.
        PlayerSave().seasonPassData->onCreated.Add(this, &SeasonPassButton::UpdateView);
        UpdateView();
    }
}

void SeasonPassButton::UpdateView() {
    seasonImg->sprite = Quarter::RunningOrPresent().Picture();
}

void SeasonPassButton::OnSelected() {
    (Quarter::Running() ? PassPanel::Open(UI::Key::SeasonPassPanel, localtion) : SeasonPassHandler::CreateSeason())
        .Forget();
}

bool SeasonMissionButton::IsAvailable() {
    // The record test also protects OnSelected, which reads the mission data without a null test.
    return Pass::Mission.record() && Game::GlobalProperty::SeasonMission_Enable();
}

void SeasonMissionButton::OnSelected() {
    const bool hasEnded = PlayerSave().seasonMissionData->HasSeasonEnded();
    (hasEnded ? SeasonMissionHandler::CreateSeason() : PassPanel::Open(UI::Key::SeasonMissionPanel)).Forget();
}

void EventPassHandTut::OnEnable() {
    // Decided each time the hand is enabled, so it stays away once the pass has been introduced.
    Root().SetActive(!EventPassHandler::IsIntroduced());
}

void EventPassButton::Layout(const Look::ButtonWidget& widget) {
    const auto hand = Look::Box(*titleTextObj).At(Anchor::Left, {-24, -6}).Rotated(-90);
    Look::Sway(Look::Icon(hand, "tutorial/hand", 130));
    hand.Add<EventPassHandTut>();
    // Hides the hand at the tap itself, without waiting for the next time it is enabled.
    widget.OnClick(this, [pointer = Ref<Object>(hand)] { pointer->SetActive(false); });
}

bool EventPassButton::IsAvailable() {
    return Game::GlobalProperty::EventPassEnable();
}

Task<> EventPassButton::Enter() {
    if (PlayerSave().eventPassData.IsReady()) {
        // Comes before any screen opens, so that the tutorial and the pass panel find the new
        // season in place.
        EventPassHandler::CreateSeason();
    }
    if (!EventPassHandler::IsIntroduced()) {
        // Noted before the tutorial opens, so one that is cut short is not shown again.
        PlayerSave().propertyData.SetInt(EventPassHandler::TutorialProperty, 1);
        // The inner await yields the opened panel and the outer one waits until it closes, so the
        // pass screen does not open over the tutorial.
        co_await (co_await UI::PanelManager::Open<EventPassTutorialPanel>(UI::Key::EventPassTutorialPanel))
            ->WaitForClose();
    }
    co_await PassPanel::Open(UI::Key::EventPassPanel, localtion);
}

void PassPurchaseButton::Build(Object& heading, const Pass& pass) {
    const auto widget =
        Look::PriceButton(heading, "GetVip", "items/vip", "Get VIP", Look::Tone::Orange, heading.Size());
    widget.OnClick(&widget.Add<PassPurchaseButton>(pass), &PassPurchaseButton::Select);
}

void PassPurchaseButton::OnCreate() {
    PlayerSave().resourceData.onUpdated.Add(this, [this](DataManagement::EResource changed, int, int) {
        // Reacts to any change of the VIP token without looking at the amount.
        if (changed == pass.vipToken) {
            Root().SetActive(false);
        }
    });
}

bool PassPurchaseButton::IsAvailable() {
    return PlayerSave().resourceData.Get(pass.vipToken) == 0;
}

void PassPurchaseButton::OnSelected() {
    PassOfferPanel::Open(pass);
}
