/*
 * Builds the sale screen of a booster and takes the player from offer to payment to effect.
 * `Layout` has to run before `SetUp`, which fills the widgets that `Layout` created and gives the
 * payment row two callbacks. A payment starts a short wait; when it ends, the panel closes and
 * then runs the buyer's action. The hold on the level is taken in `SetUp` and let go in `Close`.
 */
#include "Game/Puzzle/Boosters/BoosterPanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/CoinOfferPanel.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"

#include "Game/Economy/PurchaseButton.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Boosters/BoosterOffer.h"
#include "Game/Puzzle/Flow/LevelPause.h"
#include "Game/Store/IAPService.h"

namespace {
using DataManagement::EResource;
using Service::DatabaseService;

/// Time to see the balance drop.
constexpr float PaidPauseSeconds = 1;

// Does nothing until the store is initialized. After that a lack of coins leads to the coin offer
// or shop and a lack of tickets or gems to the shop with a notice; other resources, such as an ad
// token, open nothing.
void OnFailed(EResource resourceType) {
    if (!Service::Get<Service::IAPService>().IsInitialized()) {
        return;
    }
    if (resourceType == EResource::Coin) {
        CoinOfferPanel::OpenOfferOrShop();
    } else if (resourceType == EResource::Ticket || resourceType == EResource::Gem) {
        ShopPanel::OpenWithNotice(resourceType).Forget();
    }
}

}  // namespace

void BoosterPanel::SetUp(EBooster offered, EResource resource, Action whenPurchased) {
    booster = offered;
    onPurchased = std::move(whenPurchased);
    Counters::Resource(*counters, resource, Counters::Plus::None, 240);
    boosterIconImg->sprite = Game::BoosterIcon(booster);
    boosterTitleText->SetText(DatabaseService::BoosterTable().GetBooster(booster)->BoosterName);
    descriptionText->SetText(Game::BoosterDescription(booster));
    // Prices in ads are for players with no purchase so far, unless the property extends them to
    // paying players too.
    const bool withAds = Game::GlobalProperty::AddButtonForIAPUser() || PlayerSave().progressData.TotalPurchase() == 0;
    Game::OfferBooster(*payments, booster, resource, withAds, std::bind_front(&BoosterPanel::OnPurchased, this),
                       OnFailed);

    pause = Game::LevelPause::Hold();
    Show();
}

void BoosterPanel::Layout() {
    const auto card = Look::PopUp(*this, "", {.ribbon = Look::Tone::Orange, .headroom = 130});
    boosterTitleText = card.title;
    counters = Look::Row(card).At(Anchor::Top, {0, 150});
    Counters::Resource(*counters, EResource::Coin);
    boosterIconImg = Look::Showcase(card, {});
    descriptionText = Look::Paragraph(card, "", 1);
    payments = Game::PaymentRow::Build(card, "booster");
}

void BoosterPanel::OnPurchased(EResource resourceType) {
    // Makes `Close` return early, so the panel stays up until the timer fires.
    isBusy = true;
    // An ad token skips the wait for the balance; other payments wait one second.
    closing.Start(resourceType == EResource::AdToken ? 0 : PaidPauseSeconds, [this] {
        // Has to be cleared first, or `Close` would return at its own check.
        isBusy = false;
        Close();
        Engine::Guarded([this] { Invoke(onPurchased); });
    });
    Messenger::Broadcast<EventKey::SendPlayBoosterTracker>(booster, resourceType);
    Sound::Controller::PlayOneShot("booster_bought");
    Look::Bump(boosterIconImg->Root());
    Look::Sparkles(boosterIconImg->Root(), 260)->Play();
}

void BoosterPanel::Close() {
    // While the panel is already hiding, a second call neither saves nor releases the pause again.
    if (isBusy || IsHiding()) {
        return;
    }
    Panel::Close();
    PlayerSave().resourceData.Save();
    pause.Release();
}
