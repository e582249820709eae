/*
 * Runs a chain of offers in which only the front slot can be claimed. OfferSlot builds one step,
 * as a gift or a purchase, and raises onClaimed when it is taken. ChainOfferPanel answers by
 * advancing the saved streak, adding the next step at the end and sliding the row by one place.
 * The streak is also the index of the first step shown, so a reopened panel resumes where the
 * player stopped. A tracker opens the panel once by itself after a game.
 */
#include "Game/Sales/ChainOffer.h"

#include "Engine/Animation/Animator.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Look.h"
#include "Game/Sales/ScreenKeys.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Store/PurchaseButton.h"

namespace {
using Look::Tone;
using Service::DatabaseService;

constexpr auto FirstShowKey = "ChainOfferTutorial";
constexpr int QueueOrder = 9;
constexpr int ShownSlots = 3;
constexpr Vec2 SlotSize{310, 760};
constexpr Vec2 ButtonSize{262, 130};
constexpr float SlotPitch = 354;
constexpr float SlideSeconds = 0.5f;

/// `place` is 0 for the slot that can be taken.
Vec2 PositionOf(float place) {
    // Place 1 is the centre of the row: places 0, 1 and 2 lie at x = -354, 0 and 354, and a slot
    // just appended at place 3 waits at 708.
    return {(place - 1) * SlotPitch, 0};
}

void Pulse(UIHandler::UIButton& button) {
    Look::ButtonWidget{Look::Handle<Look::ButtonWidget>(button.Root()), button}.Pulsing();
}

}  // namespace

void OfferSlot::Layout(const ChainOfferEntity& step) {
    // A step without a product is a gift.
    const bool isFree = step.iap.empty();
    const auto card = Look::Plate(Root().Sized(SlotSize), SlotSize, isFree ? Tone::Teal : Tone::Orange);
    const auto well = Look::Well(card, {ButtonSize.x, 520}).At(Anchor::Top, {0, -290});
    const auto list = RewardPoolHandler::Build(well, {.width = 240, .slotWidth = 160, .inWell = false});
    constexpr Vec2 ButtonAt{0, 122};
    if (isFree) {
        // Only a gift fills `rewards`, which ClaimFree later shows and grants. For a product the
        // list is handed to the purchase button instead.
        rewards = Game::RewardHandler::GetRewards(step.rewards);
        list->SetUp(rewards);
        Look::Button(card, "Free", "Free", Tone::Green, ButtonSize)
            .Pulsing()
            .At(Anchor::Bottom, ButtonAt)
            .OnClick(this, &OfferSlot::ClaimFree);
    } else {
        const auto button = IAP::PurchaseButton::Build(card, step.iap, ButtonSize).At(Anchor::Bottom, ButtonAt);
        Pulse(*button->Root().GetInChildren<UIHandler::UIButton>());
        button->rewards = list;
        // The slot is locked for as long as a purchase runs. Failure or abandonment opens it
        // again, while completion leaves it locked and moves the chain on.
        button->onPurchaseStarted.Add(this, [this](auto...) { SetCanClaim(false); });
        button->onPurchaseComplete.Add(this, [this](auto...) { Claimed(); });
        button->onPurchaseFailed.Add(this, [this](auto...) { SetCanClaim(true); });
        button->onPurchaseAbandoned.Add(this, [this] { SetCanClaim(true); });
    }

    const auto lock = Look::BareButton(Root(), "Locked", SlotSize).OnClick(this, [] {
        QuickNoticePopUp::Open("You must claim the previous offer first");
    });
    Look::Icon(lock, "icons/lock", 84).At(Anchor::Bottom, ButtonAt + Vec2{100, 62});
    lockObj = lock;
    claimObj = Look::Icon(Root(), "hud/round_won", 180).Hidden();
    // Slots start locked, and the panel opens the one at the front.
    SetCanClaim(false);
}

void OfferSlot::SetCanClaim(bool value) {
    lockObj->SetActive(!value);
    for (UIHandler::UIButton* button : Root().GetAllInChildren<UIHandler::UIButton>()) {
        button->HighLight(value);
    }
}

Task<> OfferSlot::ClaimFree() {
    // Locking first keeps a second tap from claiming the gift again while the reward panel is
    // open.
    SetCanClaim(false);
    const auto shown = co_await RewardPanel::Open(rewards);
    co_await shown->WaitForClose();
    // Rewards are granted only after the reward panel has closed, and they are saved before the
    // chain advances. If the slot is destroyed during the wait, nothing is granted and the streak
    // stays put, so the step is offered again.
    if (!IsDestroyed()) {
        Game::RewardHandler::GrantRewards(rewards);
        PlayerSave().resourceData.Save();
        Claimed();
    }
}

void OfferSlot::Claimed() {
    claimObj->SetActive(true);
    onClaimed();
}

bool ChainOfferPanel::IsAvailable() {
    // The comparison is strict: with an unlock level of 10 the offer begins at main level 11.
    return Game::GlobalProperty::CurrentMainLevel() > ConfigValue("ChainOfferUnlockLevel").GetInt() &&
           DatabaseService::ChainOfferTable().Total() > 0;
}

void ChainOfferPanel::Layout() {
    const auto page = Look::Page(*this, "Treasure Chain", Tone::Orange, Counters::TopBarHeight);
    Counters::TopBar(page.screen, Counters::Plus::None);
    const auto column = Look::Column(page);
    const auto crest = Look::Box(column, {300, 300});
    Look::Rays(crest, 700);
    Look::Sway(Look::Icon(crest, "shop/coins-chest", 300));
    Look::Label(column, "Take each step to open the next!", Look::Text::Heading, {Look::Size::PageContent, 90});
    row = Look::Box(column, {Look::Size::PageContent, SlotSize.y});
    // Half places put the arrows midway between neighbouring slots, at x = -177 and 177.
    for (const float between : {0.5f, 1.5f}) {
        Look::Icon(*row, "icons/right", 76).At(PositionOf(between));
    }
}

void ChainOfferPanel::SetUp() {
    // With a streak of 4 the panel shows steps 4, 5 and 6 and leaves nextStep at 7.
    nextStep = PlayerSave().propertyData.GetInt(STREAK_KEY);
    while (offerSlots.size() < ShownSlots) {
        AddSlot();
    }
    offerSlots.front()->SetCanClaim(true);
    Show();
}

void ChainOfferPanel::AddSlot() {
    Scenes::Build(*row, "OfferSlot", [this](Object& root) {
        // The number of slots before this one is added gives its place, so the place must be
        // worked out before emplace_back.
        auto& slot = root.At(PositionOf(static_cast<float>(offerSlots.size()))).Add<OfferSlot>();
        slot.Layout(DatabaseService::ChainOfferTable().GetItem(nextStep++));
        slot.onClaimed.Add(this, &ChainOfferPanel::OnClaimed);
        offerSlots.emplace_back(slot);
    });
}

Task<> ChainOfferPanel::OnClaimed() {
    // The step counts as taken before the slide begins, so closing the panel midway does not offer
    // it again.
    PlayerSave().propertyData.SetInt(STREAK_KEY, PlayerSave().propertyData.GetInt(STREAK_KEY) + 1);
    // Taps stay off until the new front slot is open, since places and slots do not match while
    // the row moves.
    row->takesTaps = false;
    AddSlot();
    const auto slide = [this](float t) {
        for (std::size_t place = 0; place < offerSlots.size(); ++place) {
            // At the end of the slide each slot is one place lower: the claimed one has gone from
            // 0 to -1 and the new one from 3 to 2, so dropping the front entry afterwards makes
            // index and place agree again.
            offerSlots[place]->Root().At(PositionOf(static_cast<float>(place) - Engine::Ease::InOut(t)));
        }
    };
    co_await Engine::Tween(SlideSeconds, slide, WhileAlive());
    offerSlots.front()->Root().Destroy();
    offerSlots.erase(offerSlots.begin());
    offerSlots.front()->SetCanClaim(true);
    row->takesTaps = true;
}

void ChainOfferActivationTracker::OnCreate() {
    Messenger::AddListener<EventKey::OnEndGameShow>(this, &ChainOfferActivationTracker::OnEndGameShow);
}

Task<> ChainOfferActivationTracker::OnEndGameShow() {
    if (Game::GlobalProperty::EventPassEnable() && ChainOfferPanel::IsAvailable() &&
        PlayerSave().propertyData.GetInt(FirstShowKey) == 0) {
        // Set before the wait, so another end screen in the meantime does not open a second panel.
        // A player for whom the offer is not yet available is left unmarked and can still get it
        // later.
        PlayerSave().propertyData.SetInt(FirstShowKey, 1);
        const auto panel =
            co_await UI::PanelManager::CreateAsync<ChainOfferPanel>(UI::Key::ChainOfferPanel, true, QueueOrder);
        panel->SetUp();
    }
}
