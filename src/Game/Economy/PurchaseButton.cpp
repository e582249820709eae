/*
 * Turns a click into a payment and reports the outcome through callbacks. Purchase applies the
 * shared checks and then hands over to Pay: the resource button settles at once through
 * PurchaseHandler, while the advertisement button waits for the video and may need several before
 * it reports success. PaymentRow puts such buttons side by side and wraps their success callback,
 * so that the first payment locks the whole row. The flag for a running advertisement is static
 * and therefore blocks every button, not just the one clicked.
 */
#include "Game/Economy/PurchaseButton.h"

#include "Game/Ads/AdIcon.h"
#include "Game/Ads/AdService.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Frameworks/Utilities/Enum.h"

namespace Game {

using DataManagement::EResource;

// The default also decides what `Pays` answers: a new payment method counts as unpayable until it
// has a case here.
EResource PurchaseButton::ResourceOf(EPaymentMethod method) {
    switch (method) {
        case EPaymentMethod::Ad: return EResource::AdToken;
        case EPaymentMethod::Coin: return EResource::Coin;
        case EPaymentMethod::Gem: return EResource::Gem;
        case EPaymentMethod::Ticket: return EResource::Ticket;
        case EPaymentMethod::Life: return EResource::Life;
        case EPaymentMethod::LuckyWheelTicket: return EResource::LuckyWheelTicket;
        default: return EResource::None;
    }
}

PurchaseButton& PurchaseButton::SetUp(int amount, Callback purchased, Callback failed, Action clicked) {
    value = amount;
    onPurchased = std::move(purchased);
    onFailed = std::move(failed);
    onClicked = std::move(clicked);
    // Has to follow the assignment of `value`, from which the labels are drawn.
    Refresh();
    return *this;
}

void PurchaseButton::Purchase() {
    const auto* screen = Root().GetInParents<UI::Panel>();
    // A button outside any panel skips the closing check, and an empty `canPay` counts as yes. A
    // refused click ends here, before `onClicked`.
    if (isWaitingForAd || (screen && screen->IsHiding()) || (canPay && !canPay())) {
        return;
    }
    Invoke(onClicked);
    Pay();
}

Look::Widget<PurchaseButton> PurchaseWithResourceButton::Build(Object& parent, std::string name, EResource resource,
                                                               Vec2 size) {
    const Look::ButtonWidget widget = Look::PriceButton(parent, std::move(name), {}, "", Look::Tone::Green, size);
    auto& button = widget.Add<PurchaseWithResourceButton>();
    button.resourceType = resource;
    button.text = widget.label;
    button.icon = widget.icon;
    button.Refresh();
    widget.OnClick(&button, &PurchaseButton::Purchase);
    return Look::Widget<PurchaseButton>(button);
}

void PurchaseWithResourceButton::Refresh() {
    if (text) {
        text->SetText(std::to_string(value));
    }
    if (icon) {
        icon->sprite = Service::DatabaseService::ItemTable().ItemOf(resourceType).itemIcon;
    }
}

void PurchaseWithResourceButton::Pay() {
    Invoke(PurchaseHandler::Purchase(resourceType, value) ? onPurchased : onFailed, resourceType);
}

// The labels stay empty and the tag hidden until SetUp calls Refresh with the number of
// advertisements.
Look::Widget<PurchaseButton> PurchaseWithAdButton::Build(Object& parent, std::string name, std::string place,
                                                         std::string_view caption, Vec2 size) {
    const Look::ButtonWidget widget =
        Look::PriceButton(parent, std::move(name), "icons/ad", caption, Look::Tone::Orange, size);
    // The caption is only the slash. The two labels below sit 28 to its left and right, so one of
    // three advertisements reads as 1/3.
    const Look::CaptionWidget tag =
        Look::Tag(widget, "/", Look::Tone::Violet, 130).At(Anchor::TopRight, {-70, 0}).Hidden();
    widget.icon->Root().Add<AdIcon>();
    auto& button = widget.Add<PurchaseWithAdButton>();
    button.placement = std::move(place);
    button.progress = tag;
    button.adCountText = Look::Label(tag, "", Look::Text::Small, {44, 50}).At({-28, 0});
    button.adTotalText = Look::Label(tag, "", Look::Text::Small, {44, 50}).At({28, 0});
    widget.OnClick(&button, &PurchaseButton::Purchase);
    return Look::Widget<PurchaseButton>(button);
}

void PurchaseWithAdButton::Refresh() {
    if (adCountText) {
        // The count is kept in the player's save under a key made from the object's name, so
        // renaming the object starts a new count.
        adCountText->SetText(std::to_string(PlayerSave().propertyData.GetInt(CounterKey())));
    }
    if (adTotalText) {
        adTotalText->SetText(std::to_string(value));
    }
    if (progress) {
        progress->SetActive(value > 1);
    }
}

Task<> PurchaseWithAdButton::Watch() {
    ScopeGuard waiting = ScopeGuard::Raise(isWaitingForAd);
    const bool isRewarded = co_await Service::Get<Service::AdService>().WatchRewardedAd(placement);
    waiting.Release();
    // The screen may have gone during the advertisement. The flag is static and outlives the
    // button, but the counter key and the callbacks below need the button itself.
    if (IsDestroyed()) {
        co_return;
    }
    // An advertisement without a reward leaves the count as it was, so earlier progress is kept.
    if (!isRewarded) {
        Invoke(onFailed, resourceType);
        co_return;
    }
    const int watched = PlayerSave().propertyData.GetInt(CounterKey()) + 1;
    // With a price of 3 and a count of 1, this stores 2 and the button waits for another click.
    // The next advertisement makes 3, stores 0 and pays. The reset comes before `onPurchased`, so
    // a save made in that callback already holds it.
    PlayerSave().propertyData.SetInt(CounterKey(), watched < value ? watched : 0);
    if (watched < value) {
        Refresh();
        co_return;
    }
    Invoke(onPurchased, resourceType);
    onAction();
}

Look::Widget<PaymentRow> PaymentRow::Build(Object& parent, std::string adPlace, Vec2 buttonSize) {
    const Look::Node box = Look::Box(parent, {Look::Size::Content, buttonSize.y}).Named("Payments");
    Look::FillAsRow(box);
    auto& row = box.Add<PaymentRow>();
    row.placement = std::move(adPlace);
    row.size = buttonSize;
    return Look::Widget(row);
}

PurchaseButton& PaymentRow::Add(EResource resource, int price, PurchaseButton::Callback onPurchased,
                                PurchaseButton::Callback onFailed, Action onClicked) {
    const auto button =
        resource == EResource::AdToken
            ? PurchaseWithAdButton::Build(Root(), "Ad", placement, "Free", size)
            : PurchaseWithResourceButton::Build(Root(), std::string(EnumName(resource)), resource, size);
    // Refuses clicks even on a button that is added after Lock, which greys only the buttons
    // present at the time.
    button->canPay = [this] { return !isLocked; };
    // Locks before the callback runs, so no second payment can start while the goods are handed
    // over. `onFailed` is passed on without a lock, and the player can try again or pay another
    // way.
    const auto paid = [this, onPurchased](EResource spent) {
        Lock();
        Invoke(onPurchased, spent);
    };
    return button->SetUp(price, paid, std::move(onFailed), std::move(onClicked));
}

// Expects a method for which `Pays` is true, since the others arrive as None.
PurchaseButton& PaymentRow::Add(EPaymentMethod method, int price, PurchaseButton::Callback onPurchased,
                                PurchaseButton::Callback onFailed, Action onClicked) {
    return Add(PurchaseButton::ResourceOf(method), price, std::move(onPurchased), std::move(onFailed),
               std::move(onClicked));
}

void PaymentRow::Lock() {
    isLocked = true;
    for (auto* button : Root().GetAllInChildren<UIHandler::UIButton>()) {
        button->SetInteract(false);
    }
}

// Unlocks the row for another offer. The old buttons are destroyed, so the next offer needs its
// own calls to Add.
void PaymentRow::Clear() {
    isLocked = false;
    for (Object* button : Root().Children()) {
        button->Destroy();
    }
}

}  // namespace Game
