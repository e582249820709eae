/*
 * Fills the space under a pop-up with a strip that sells one product. The placeholder decides
 * whether a strip belongs there, proposes a banner by what the player owns, lets listeners change
 * the proposal, and loads the result. A strip with a countdown hides itself at the end and
 * broadcasts the time-out, on which the placeholder loads a new one a second later.
 */
#include "Game/Sales/FlashSalePlaceHolder.h"

#include "Game/Ads/NativeAdBanner.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Look/Look.h"
#include "Game/Sales/FlashSaleTrackers.h"
#include "Game/Store/IAPService.h"
#include "Game/Store/PurchaseButton.h"

namespace {
using DataManagement::EResource;
using Game::FlashSale::FlashSaleContent;

constexpr float ReloadSeconds = 1;

/// The first of ad removal, VIP and coins that the player has a use for.
std::string MostUsefulBanner() {
    const auto holds = [](EResource token) { return PlayerSave().resourceData.Get(token) > 0; };
    if (holds(EResource::Vip1Token) || holds(EResource::Vip2Token) || holds(EResource::Vip3Token)) {
        return "CoinPack";
    }
    // VIP holders were handled above, so a player with ad removal alone is offered VIP, and one
    // with neither is offered ad removal.
    return holds(EResource::RemoveAdToken) ? "Vip" : "RemoveAd";
}

}  // namespace

void FlashSale_Timer::Layout(const ShopContent::Offer& offer) {
    const auto plate = Look::Plate(Root().Sized(NativeAdBanner::Size), NativeAdBanner::Size, offer.tone);
    Look::Sway(Look::Icon(plate, offer.picture, 160).At(Anchor::Left, {116, 12}));
    const auto button = IAP::PurchaseButton::Build(plate, offer.product, {270, 120}).At(Anchor::Right, {-170, 10});
    button->titleText = Look::LeftLabel(plate, "", Look::Text::Heading, {390, 66}).At({-50, 54});
    button->descriptionText = timeText = Look::LeftLabel(plate, "", Look::Text::Small, {390, 86}).At({-50, -22});
    button->onPurchaseComplete.Add(this, [this](auto...) { Root().SetActive(false); });
    Look::OutlineFor(*button->titleText, offer.tone);
    Look::OutlineFor(*timeText, offer.tone);
}

void FlashSale_Timer::SetTime(int seconds) {
    timeOut = seconds;
    ticking.Repeat(1, [this] { Tick(); });
    Tick();
}

void FlashSale_Timer::Tick() {
    timeText->SetText("End in: " + Game::Utility::GetTime(timeOut));
    // The value is tested before it is lowered: from 3, the calls show 3, 2 and 1, and the one
    // that shows 1 also ends the strip. Hiding it runs OnDisable, which stops the timer.
    if (timeOut-- <= 1) {
        Root().SetActive(false);
        Messenger::Broadcast<EventKey::OnFlashSaleTimeOut>();
    }
}

void FlashSale_PlaceHolder::AddTo(Object& screen) {
    if (Service::IAPService::Default().IsInitialized()) {
        Look::Box(screen, NativeAdBanner::Size)
            .At(Anchor::Bottom, {0, NativeAdBanner::Size.y / 2 + 10})
            .Add<FlashSale_PlaceHolder>();
    }
}

Task<> FlashSale_PlaceHolder::Decide() {
    using namespace Game::GameConfig;
    const Asset<Config> config = co_await Engine::WithCancellation(GameConfigDataHandler::GetConfig(), WhileEnabled());
    // The config switch allows a strip at any level. Without it, the level must be below the
    // native ad's: with a threshold of 20, level 19 gets a strip and level 20 does not.
    if (ConfigValue("FlashSale_BelowPopUp").GetBool() ||
        Game::GlobalProperty::CurrentMainLevel() < config->adConfig.GetProperty(EAdConfigProperty::NATIVEAD_ENABLED)) {
        Messenger::AddListener<EventKey::OnFlashSaleTimeOut>(
            this, [this] { reloading.Start(ReloadSeconds, [this] { LoadBanner().Forget(); }); });
        co_await LoadBanner();
    }
}

Task<> FlashSale_PlaceHolder::LoadBanner() {
    FlashSaleContent content{.banner = MostUsefulBanner()};
    // Listeners edit content in place, so its banner and duration may be read only after this
    // call.
    Messenger::Broadcast<EventKey::OnSaleRequested>(content);
    if (strip) {
        strip->Destroy();
    }
    strip = co_await Assets::InstantiateAsync(FlashSaleContent::Address(content.banner), Root());
    Tracking::FlashSaleBelowPopUpTracker::Watch(*strip);
    if (content.duration != 0) {
        strip->Require<FlashSale_Timer>().SetTime(content.duration);
    }
}
