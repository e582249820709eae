/*
 * Builds a banner for one native advertisement, fills it once the ad service has one, and turns
 * through its pictures on a timer. Layout creates the widgets; OnEnable hides them and starts
 * Load, which waits for an advertisement and passes control to Bind. Bind relies on nativeAd being
 * set and starts the rotation, while OnDisable ends the timer, the wait and the subscription. The
 * placeholder adds such a banner, switched off, to a screen and lets the configuration decide
 * whether to switch it on.
 */
#include "Game/Ads/NativeAdBanner.h"

#include "Game/Ads/AdService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Look/Look.h"
#include "Game/Outside/Answer.h"
#include "Game/Store/OfferButtons.h"
#include "Platform/AdNetwork.h"

namespace {
using Look::Text;
using Service::AdService;

constexpr float PatienceSeconds = 10;
constexpr float RotationSeconds = 4;
constexpr float MostStars = 5;

void SetPicture(Engine::Image& image, const Platform::Bitmap& pixels) {
    // Without bytes the sprite is cleared, so a picture from an earlier advertisement does not
    // stay.
    image.sprite = pixels.bytes.empty() ? Sprite() : Sprite(pixels);
}
}  // namespace

void NativeAdBanner::Layout() {
    // The handler reads nativeAd at the click, not here. Bind shows the button only after Load has
    // set it.
    obj = Look::BareButton(Root(), "NativeAd", Size).OnClick(this, [this] { nativeAd->OnCallToAction(); }).Hidden();
    const auto row = Look::ListRow(*obj, Size);
    RemoveAdButton::Build(*obj).At(Anchor::TopRight, {0, Look::Size::Target / 2 + 4});
    bigAdBanner = Look::Icon(row, {}, 180).At(Anchor::Left, {112, 4});
    adIcon = Look::Icon(row, {}, 56).At(Anchor::Left, {246, 60});
    adTitleText = Look::LeftLabel(row, "", Text::CardHeading, {440, 70}).At(Anchor::Left, {504, 60});
    bodyText = Look::LeftLabel(row, "", Text::CardSmall, {660, 50}).At(Anchor::Left, {550, 4});
    // The faint stars show the full scale; ratingImage lies exactly over them and is filled in
    // part.
    Look::Picture(row, "ads/stars", {250, 50}).At(Anchor::Left, {345, -54})->color = Look::Colors::FaintInk;
    ratingImage = Look::Picture(row, "ads/stars", {250, 50}).At(Anchor::Left, {345, -54});
    installText = Look::Tag(row, "", Look::Tone::Green, 230).At(Anchor::Right, {-140, -54}).label;
    Look::Tag(row, "AD", Look::Tone::Orange, 100).At(Anchor::Right, {-136, 62});
    adChoiceIcon =
        Look::Icon(Look::Surface(row, {52, 52}, Look::Colors::FaintInk, 26).At(Anchor::Right, {-50, 62}), {}, 44);
}

void NativeAdBanner::OnEnable() {
    obj->SetActive(false);
    AdService::Instance->onNativeAdRefresh.Add(this, &NativeAdBanner::Load);
    Load().Forget();
}

void NativeAdBanner::OnDisable() {
    rotation.Stop();
    loading.Cancel();
    if (AdService::Instance) {
        AdService::Instance->onNativeAdRefresh.RemoveAll(this);
    }
}

Task<> NativeAdBanner::Load() {
    // A refresh can call Load while an earlier one still waits, so each call takes a new token
    // from the source that OnDisable cancels.
    const CancellationToken newest = loading.Restart();
    AdService& ads = *AdService::Instance;
    if (!ads.IsAd() || ads.IsSkippingAds()) {
        co_return Root().SetActive(false);
    }
    co_await WaitAtMost(PatienceSeconds, [&ads] { return ads.IsNativeAdAvailable(); }, newest);
    // This may be null after the wait has run out, in which case the whole banner goes off.
    nativeAd = ads.GetNativeAd();
    nativeAd ? Bind() : Root().SetActive(false);
}

void NativeAdBanner::Bind() {
    obj->SetActive(true);
    adBannerSprites.clear();
    for (const Platform::Bitmap& pixels : nativeAd->images) {
        adBannerSprites.emplace_back(pixels);
    }
    index = 0;
    // Shows the first picture now; the timer alone would leave a gap of 4 seconds.
    Rotate();
    rotation.Repeat(RotationSeconds, [this] { Rotate(); });
    SetPicture(*adIcon, nativeAd->icon);
    SetPicture(*adChoiceIcon, nativeAd->adChoicesLogo);
    adTitleText->SetText(nativeAd->headline);
    bodyText->SetText(nativeAd->body);
    installText->SetText(nativeAd->callToAction);
    // A rating of 4 gives 4 / 5 = 0.8 of the width.
    ratingImage->fillAmount = static_cast<float>(nativeAd->starRating) / MostStars;
    nativeAd->OnShown();
}

void NativeAdBanner::Rotate() {
    // Three pictures come as 0, 1, 2, 0. The test for empty also keeps the remainder from dividing
    // by zero.
    bigAdBanner->sprite = adBannerSprites.empty() ? Sprite() : adBannerSprites[index++ % adBannerSprites.size()];
}

void NativeAdPlaceHolder::AddTo(Object& screen) {
    const auto place = Look::Box(screen, NativeAdBanner::Size)
                           .Named("NativeAdPlace")
                           .At(Anchor::Bottom, {0, NativeAdBanner::Size.y / 2 + 10});
    const auto banner = Look::Box(place).Stretch().Hidden();
    // OnEnable uses obj, so Layout has to run before the banner is switched on.
    banner.Add<NativeAdBanner>().Layout();
    place.Add<NativeAdPlaceHolder>().banner = banner;
}

Task<> NativeAdPlaceHolder::Decide() {
    using namespace Game::GameConfig;
    const Asset<Config> config = co_await GameConfigDataHandler::GetConfig();
    // The banner is tested after the wait because its screen may have gone meanwhile. With a
    // configured level of 10, level 9 leaves it off and level 10 goes on to the remote switch.
    if (banner &&
        Game::GlobalProperty::CurrentMainLevel() >= config->adConfig.GetProperty(EAdConfigProperty::NATIVEAD_ENABLED)) {
        banner->SetActive(ConfigValue("NativeAd_BelowPopUp").GetBool());
    }
}
