/*
 * Shows the number of lives, the time to the next one and the time left of unlimited lives.
 * LifeService sends the refill messages, while the start and end of unlimited lives are noticed by
 * comparing in OnUpdate. The two time views blank their text by turns, so that one place can serve
 * both.
 */
#include "Game/Economy/LifeViews.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/LifeService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Utility.h"

#include <limits>

using DataManagement::EResource;

// Unlimited lives can run out without a change of the balance, so OnUpdated alone would miss it.
void Life_CurrencyView::OnUpdate() {
    if (unlimitedObj->IsActiveSelf() != LifeService::HasUnlimitLife()) {
        Repaint();
    }
}

void Life_CurrencyView::OnUpdated(EResource type, int value, int previousValue) {
    unlimitedObj->SetActive(LifeService::HasUnlimitLife());
    if (unlimitedObj->IsActiveSelf()) {
        text->SetText("");
    } else {
        CurrencyView::OnUpdated(type, value, previousValue);
    }
}

// The listeners come first, because onViewCreated makes LifeService answer at once with the
// current time.
void LifeGenerateTimeView::OnEnable() {
    Messenger::AddListener<EventKey::OnLifeGenerateTimeUpdated>(
        this, [this](int timeLeft) { SetRefillText(Game::Utility::GetTime(timeLeft)); });
    Messenger::AddListener<EventKey::OnLifeFull>(this, [this] { SetRefillText("MAX"); });
    onViewCreated(*this);
}

void LifeGenerateTimeView::OnDisable() {
    Messenger::RemoveListeners(this);
}

void LifeGenerateTimeView::OnUpdate() {
    if (isUnlimited != LifeService::HasUnlimitLife()) {
        SetRefillText(refillText);
    }
}

// The text is kept even while hidden, so that it can return when unlimited lives end.
void LifeGenerateTimeView::SetRefillText(std::string value) {
    refillText = std::move(value);
    isUnlimited = LifeService::HasUnlimitLife();
    Root().Require<Engine::Label>().SetText(isUnlimited ? "" : refillText);
}

void UnlimitLifeTimeCountDownView::OnUpdate() {
    std::optional<int> seconds;
    if (const auto unlimited = PlayerSave().subscriptionData.GetScription(DataManagement::ESubscription::UnlimitLife);
        unlimited && unlimited->IsActivated()) {
        // The cap keeps a very long subscription within the range of int.
        seconds = static_cast<int>(std::min<double>((unlimited->endTime - TimeManager::Now()).TotalSeconds(),
                                                    std::numeric_limits<int>::max()));
    }
    if (std::exchange(shownSeconds, seconds) != seconds) {
        Root().Require<Engine::Label>().SetText(seconds ? Game::Utility::GetTime(*seconds) : "");
    }
}

Look::Node UseLifeMarker::Build(Object& button) {
    const Look::Node marker = Look::Box(button).Named("UseLifeMarker").At(Anchor::TopRight, {-4, 12});
    const auto heart = Look::Icon(marker, "icons/life", 96).Rotated(-8);
    Look::Label(heart, "-1", Look::Text::Small, {80, 50}).At({0, 4});
    // Holds the heart and not the marker itself, which must stay active for OnUpdate to run.
    marker.Add<UseLifeMarker>().obj = heart;
    return marker;
}

void UseLifeMarker::OnUpdate() {
    obj->SetActive(!LifeService::HasUnlimitLife());
}
