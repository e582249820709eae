/*
 * Draws the strip behind the banner and its button for removing advertisements. BannerPlace polls
 * until the service has networks, then shows the strip, which from then on follows
 * onAdStateChange.
 */
#include "Game/Ads/BannerPlace.h"

#include "Engine/UI/Canvas.h"
#include "Game/Ads/AdService.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/UIHandler/SafeAreaHandler.h"
#include "Game/Look/Look.h"
#include "Game/Store/ScreenKeys.h"

using Service::AdService;

void ADBannerPlaceHolder::Layout() {
    Root().Add<Engine::Image>(Sprite::White(), Engine::Image::Fit::Stretch).color = Look::Colors::Shade;
    const auto button =
        Look::IconButton(Root(), "RemoveBannerAd", "items/no-ads", Look::Tone::Violet, 140).At(Anchor::Right, {-90, 0});
    button.OnClick(&button.Add<RemoveBannerAdButton>(), &RemoveBannerAdButton::Select);
    removeAdBtn = button;
}

void ADBannerPlaceHolder::OnUpdated(bool isAd) {
    // Only the image and the button are switched, not the object itself, so the component stays
    // subscribed and can bring them back.
    Root().GetInChildren<Engine::Image>()->SetEnabled(isAd);
    removeAdBtn->SetActive(isAd);
}

void ADBannerPlaceHolder::OnEnable() {
    // Uses the service unchecked. That holds because the strip stays hidden until
    // BannerPlace::OnUpdate has found it.
    AdService::Instance->onAdStateChange.Add(this, &ADBannerPlaceHolder::OnUpdated);
    OnUpdated(AdService::Instance->IsAd());
}

void ADBannerPlaceHolder::OnDisable() {
    if (AdService::Instance) {
        AdService::Instance->onAdStateChange.RemoveAll(this);
    }
}

Task<> RemoveBannerAdButton::Select() {
    Root().SetActive(false);
    const Ref<UI::Panel> offer = co_await UI::PanelManager::CreateAsync<UI::Panel>(UI::Key::RemoveAdOfferPanel);
    // The button returns only if the player still sees advertisements, so it stays away after a
    // purchase.
    offer->onClosed.Add(this, [this] { Root().SetActive(AdService::Instance->IsAd()); });
    offer->Show();
}

void BannerPlace::Layout() {
    Root().Add<Engine::Canvas>(Look::Order::Banner - 1);
    const auto strip = Look::Box(Root(), {Engine::Canvas::Width, SafeAreaHandler::AdOffset})
                           .At(Anchor::Bottom, {0, SafeAreaHandler::AdOffset / 2})
                           .Hidden();
    strip.Add<ADBannerPlaceHolder>().Layout();
    placeHolder = strip;
}

void BannerPlace::OnUpdate() {
    if (AdService::Instance && AdService::Instance->IsInitialized()) {
        placeHolder->SetActive(true);
        // The strip is shown once, so the polling ends here.
        SetEnabled(false);
    }
}
