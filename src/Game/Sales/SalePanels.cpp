/*
 * Builds the sale screens as a column of offers under a ribbon. Each Layout starts with
 * LayOutFrame, which sets `offers`, the parent of whatever is added afterwards. HomeSalePanel
 * fills it from named slots and SpringSalePanel from one bundle, while SalePanel waits for SetUp,
 * because its sale is only known when it is opened. In all three a completed purchase closes the
 * panel.
 */
#include "Game/Sales/SalePanels.h"

#include "Game/Look/Look.h"
#include "Game/Sales/EventTimeEndView.h"
#include "Game/Sales/FlashSaleTrackers.h"
#include "Game/Sales/SalePackBanner.h"
#include "Game/Store/ProductCards.h"
#include "Game/Store/PurchaseButton.h"

void OfferPanel::LayOutFrame(std::string_view title, Look::Tone tone) {
    constexpr float OfferGap = 56;
    const auto column = Look::Column(Look::Overlay(*this, true), OfferGap);
    // Only the column pops in, from 0.7 to full size within 0.28 seconds and slightly past it on
    // the way.
    Animation()->State(Look::OpenState).Scale(column, {{0, 0.7f}, {0.28f, 1, Engine::Ease::OutBack}});
    openSFX = "popup_open";
    closeSFX = "popup_close";
    Look::Rays(column, 1500);
    const auto header = Look::Box(column, {Look::Size::PageContent, 170});
    Look::Ribbon(header, title, tone);
    Look::CloseButton(header).At(Anchor::Right, {-60, 0}).OnClick(this, &OfferPanel::Close);
    offers = column;
}

void SalePanel::SetUp(ESalePlace place, ESaleID saleID) {
    // The slot is made up for this one call, so it has no conditions of its own and keeps the
    // default autoRefresh of -1.
    SalePackBanner::Build(*offers, {.place = place, .configs = {{.saleID = saleID}}})
        ->onPurchaseComplete.Add(this, &SalePanel::Close);
    Show();
}

void HomeSalePanel::Layout(const Content& content) {
    LayOutFrame(content.title, content.tone);
    if (content.event != UI::ETheme::NotSet) {
        EventTimeEndView::Build(*offers, content.event);
    }
    for (const std::string& slot : content.slots) {
        const auto pack = SalePackBanner::Build(*offers, slot);
        pack->onBannerShown.Add(this, Tracking::FlashSalePopUpTracker::Watch);
        pack->onPurchaseComplete.Add(this, &HomeSalePanel::Close);
        // Dismissing hides just this banner; the panel and its other offers stay.
        pack->onDismissed.Add(this, [spot = Ref(pack.Root())] { spot->SetActive(false); });
    }
}

void SpringSalePanel::Layout(ESaleID bannerID) {
    LayOutFrame("Spring Sale", Look::Tone::Green);
    // `at` throws for an ID without an entry, so the plan must hold the banner that this screen is
    // registered with.
    ProductCards::Bundle(*offers, SalePlan::Shared().banners.at(bannerID));
    offers->GetInChildren<IAP::PurchaseButton>()->onPurchaseComplete.Add(this, [this](auto...) { Close(); });
}
