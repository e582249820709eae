/*
 * Fills the pop-up with a picture, three promises and a purchase button, which brings its own
 * price and click handling.
 */
#include "Game/Store/RemoveAdOfferPanel.h"

#include "Game/Store/PurchaseButton.h"

void RemoveAdOfferPanel::Layout() {
    const auto card = Look::PopUp(*this, "No Ads");
    const auto stage = Look::Plate(card, {Look::Size::Content, 420}, Look::Tone::Blue);
    Look::Rays(stage, 500, Look::Colors::White.WithAlpha(0.4f));
    Look::Sway(Look::Icon(stage, "items/no-ads", 320));
    for (const char* promise : {"No banners", "No breaks between levels", "Ads for rewards stay"}) {
        const auto line = Look::Row(card);
        Look::Icon(line, "icons/check", 70);
        Look::LeftLabel(line, promise, Look::Text::CardBody, {560, 70});
    }
    // Only completion is listened for here, so a failed purchase leaves the panel open.
    IAP::PurchaseButton::Build(card, "RemoveAds")->onPurchaseComplete.Add(this, [this](auto...) { Close(); });
}
