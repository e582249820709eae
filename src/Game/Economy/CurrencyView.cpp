/*
 * Keeps a counter in step with one balance and floats the sum of recent changes below it. While
 * enabled, CurrencyView listens to the player's resource data; OnUpdated rewrites the number,
 * shakes it and passes the difference to CurrencyPurchaseLog. The log's SetUp adds it to a running
 * total and starts Show unless the label is already up. OnRewarded offers the counter's icon as
 * the target for reward tokens.
 */
#include "Game/Economy/CurrencyView.h"

#include "Engine/Animation/Animator.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Store/IAPService.h"

namespace {

using DataManagement::EResource;

constexpr Shaker::Style CounterShake{.pause = 0.15f, .seconds = 0.1f, .stillSeconds = 0.05f, .amplitude = 10};
constexpr Shaker::Style LogShake{.pause = 0.06f, .seconds = 0.05f, .stillSeconds = 0.01f, .amplitude = 4};
constexpr float LogFadeSeconds = 0.25f;
constexpr float LogIdleSeconds = 2;
constexpr float LogDrop = 84;

}  // namespace

void CurrencyPurchaseLog::Layout() {
    Root().SetActive(false);
    valueText = Look::Label(Root(), "", Look::Text::Body, {300, 64});
    shaker = Shaker(valueText->Root(), LogShake);
}

// Changes that come while the label is up join one sum and restart its wait: +30 and then -10
// reads +20. A negative total brings its own minus sign.
void CurrencyPurchaseLog::SetUp(EResource type, int value) {
    total += value;
    valueText->SetRichText(fmt::format("{}{}{}", total > 0 ? "+" : "", total,
                                       Service::DatabaseService::ItemTable().ItemOf(type).smallIcon));
    waitTime = Time::Now();
    if (Root().IsActiveSelf()) {
        shaker.Shake();
    } else {
        Show().Forget();
    }
}

// A single change stays up for about 2.25 seconds: the wait ends 2 seconds after the change, with
// the fade in inside it, and the fade out adds 0.25. Hiding the object at the end runs OnDisable,
// which clears the total.
Task<> CurrencyPurchaseLog::Show() {
    Root().SetActive(true);
    const CancellationToken token = WhileEnabled();
    co_await Engine::Tween(
        LogFadeSeconds,
        [this](float t) {
            Root().alpha = t;
            Root().At({0, -LogDrop * Engine::Ease::OutBack(t)});
        },
        token);
    co_await WaitUntil([this] { return Time::HasReached(waitTime + LogIdleSeconds); }, token);
    co_await Engine::Tween(LogFadeSeconds, [this](float t) { Root().alpha = 1 - t; }, token);
    Root().SetActive(false);
}

void CurrencyView::OnCreate() {
    textShaker = Shaker(text->Root(), CounterShake);
    if (iconImg) {
        iconShaker = Shaker(iconImg->Root(), CounterShake);
    }
    currencyPurchaseLog = Root().GetInChildren<CurrencyPurchaseLog>();
}

void CurrencyView::OnEnable() {
    createTime = Time::Now();
    PlayerSave().resourceData.onUpdated.Add(this, &CurrencyView::OnUpdated);
    Messenger::AddListener<EventKey::OnRewarded>(this, &CurrencyView::OnRewarded);
    if (currencyPurchaseLog) {
        currencyPurchaseLog->Root().SetActive(false);
    }
    Repaint();
}

void CurrencyView::OnDisable() {
    if (Service::PlayerDataService::IsReady()) {
        PlayerSave().resourceData.onUpdated.RemoveAll(this);
    }
    Messenger::RemoveListeners(this);
}

// Passes the value as its own predecessor, so that nothing shakes and no change is logged.
void CurrencyView::Repaint() {
    const int value = PlayerSave().resourceData.Get(Type);
    OnUpdated(Type, value, value);
}

void CurrencyView::OnUpdated(EResource type, int value, int previousValue) {
    if (type != Type) {
        return;
    }
    text->SetText(value == 0 && !emptyValue.empty() ? emptyValue : std::to_string(value));
    if (value == 0 && disableIfEmpty) {
        Root().SetActive(false);
    } else if (value != previousValue) {
        textShaker.Shake();
        iconShaker.Shake();
        if (currencyPurchaseLog) {
            currencyPurchaseLog->SetUp(Type, value - previousValue);
        }
    }
}

// Matching views write to the same callback, and the one enabled last wins: a view enabled at 30
// seconds replaces one from 12.
void CurrencyView::OnRewarded(EResource type, Game::CurrencyViewCallback& callback) {
    if (type == Type && iconImg && callback.createTime < createTime) {
        callback = {createTime, iconImg->Root()};
    }
}

void CurrencyView::OnClick() {
    if (addObj && addObj->IsActiveSelf() && Service::IAPService::Default().IsInitialized()) {
        ShopPanel::OpenFor(Type);
    }
}
