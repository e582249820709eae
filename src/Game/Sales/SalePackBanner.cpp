/*
 * Keeps one spot on a screen filled with the current sale of its slot. Enabling it, a change in
 * the player's balances and an optional refresh timer all lead to Request, which picks the sale
 * and broadcasts for a banner. The answer comes back through OnBannerLoaded, which replaces the
 * old banner.
 */
#include "Game/Sales/SalePackBanner.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Sales/SaleBanner.h"
#include "Game/Store/IAPService.h"

namespace {
constexpr float SecondsBetweenRequests = 1;
constexpr int MostUnanswered = 30;
/// A burst of changes to the balances gives one request.
constexpr float SettleSeconds = 0.5f;
}  // namespace

Look::Widget<SalePackBanner> SalePackBanner::Build(Object& parent, const std::string& slotName) {
    return Build(parent, SalePlan::Shared().slots.at(slotName));
}

Look::Widget<SalePackBanner> SalePackBanner::Build(Object& parent, SaleSlot slot) {
    return Look::Widget(Scenes::Build(parent, "SalePackBanner", [&](Object& root) {
                            Engine::LayoutGroup& column = Look::FillAsColumn(root);
                            column.fitsWidth = column.fitsHeight = true;
                            root.Add<SalePackBanner>(std::move(slot));
                        }).Require<SalePackBanner>());
}

void SalePackBanner::OnEnable() {
    if (!Service::IAPService::Default().IsInitialized()) {
        return Root().SetActive(false);
    }
    Messenger::AddListener<EventKey::OnSaleBannerLoaded>(this, &SalePackBanner::OnBannerLoaded);
    PlayerSave().resourceData.onUpdated.Add(
        this, [this](auto...) { afterChange.Start(SettleSeconds, [this] { Request(); }); });
    if (slot.autoRefresh != -1) {
        refreshing.Repeat(static_cast<float>(slot.autoRefresh), [this] { Request(); });
    }
    Request();
}

void SalePackBanner::OnDisable() {
    Messenger::RemoveListeners(this);
    // The player data may no longer be ready when the spot is disabled, so it is touched only
    // after this check.
    if (Service::PlayerDataService::IsReady()) {
        PlayerSave().resourceData.onUpdated.RemoveAll(this);
    }
    refreshing.Stop();
    afterChange.Stop();
    DisposeBanner();
}

void SalePackBanner::Request() {
    // The start value of -1 lets the first request through even at time 0. Only an answer resets
    // the count, so after 31 requests without one, counting from 0 to 30, the spot stops asking.
    if (Time::Now() - lastRequestTime < SecondsBetweenRequests || request > MostUnanswered) {
        return;
    }
    lastRequestTime = Time::Now();
    const SaleConfig* config = slot.FirstValid();
    // End actions may bring a new sale into force, so the slot is read again after them.
    if (!config && !slot.endActions.empty()) {
        DisposeBanner();
        for (const Sale::SaleAction& action : slot.endActions) {
            action(slot.place);
        }
        config = slot.FirstValid();
    }
    // The same sale keeps its banner; a new request would count another show and could move the
    // rotation on.
    if (config && banner && banner->saleID == config->saleID) {
        return;
    }
    DisposeBanner();
    if (!config) {
        return onDismissed();
    }
    // A valid entry with the id None leaves the spot empty without dismissing it.
    if (config->saleID != ESaleID::None) {
        ++request;
        config->InvokeTriggerActions(slot.place);
        Messenger::Broadcast<EventKey::OnSaleBannerRequested>(*this, slot.place, config, slot.autoShow);
    }
}

void SalePackBanner::OnBannerLoaded(Component& source, ESaleID saleID, ESaleID bannerID, const Engine::Prefab& prefab) {
    // The broadcast is not addressed to one spot, so each takes only the answer to its own
    // request.
    if (&source != this) {
        return;
    }
    request = 0;
    if (banner && banner->bannerID == bannerID) {
        return;
    }
    DisposeBanner();
    banner = prefab.Instantiate(Root()).Require<SaleBanner>();
    banner->onPurchaseComplete.Add(this, [this] { onPurchaseComplete(); });
    banner->SetUp(saleID, bannerID);
    onBannerShown(banner->Root());
}

void SalePackBanner::DisposeBanner() {
    // Nothing resets the Ref here, so the checks elsewhere rely on it testing empty once its
    // object is destroyed.
    if (banner) {
        banner->Root().Destroy();
    }
}
