/*
 * Runs the count-down and tells the waiting caller when it is over. Show creates the shared
 * Instance if there is none, and SetUp starts a fresh count; the end of the count, a finished
 * purchase or the panel's destruction then reaches End, which completes Show. Purchases, rewards
 * and the button share the one isPaused flag, so whichever clears it resumes the count.
 */
#include "Game/Ads/AdBreakPanel.h"

#include "Engine/UI/Canvas.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Look/Look.h"
#include "Game/Outside/Answer.h"
#include "Game/Screens/Gift/GiftProgress.h"
#include "Game/Store/IAPService.h"
#include "Game/Store/PurchaseButton.h"

namespace {
const ConfigValue BreakSeconds("AdBreakTime", "3");
constexpr float AfterPurchaseSeconds = 1;
}  // namespace

Task<> AdBreakPanel::Show() {
    if (!Instance) {
        const Asset<Engine::Prefab> prefab = co_await Assets::LoadAsync<Engine::Prefab>(Address);
        Instance = prefab->Instantiate(Scenes::Active()).Require<AdBreakPanel>();
    }
    // End empties onClosed before calling it, so the answer is given once although OnUpdate
    // reaches End on every frame after the count has run out.
    co_await AnswerTo<bool>([](auto answer) { Instance->SetUp([answer] { answer(true); }); });
}

void AdBreakPanel::Hide() {
    if (Instance) {
        Instance->Root().Destroy();
    }
}

void AdBreakPanel::Layout() {
    using Look::Text;
    // The panel is built hidden; SetUp makes it visible when a break begins.
    Root().SetActive(false);
    Root().Add<Engine::Canvas>(Look::Order::Banner + 1);
    Look::Backdrop(Root());
    Look::Rays(Root(), 1700).At({0, 260});
    const auto content = Look::Column(Look::SafeArea(Root()), 36);
    Look::Ribbon(content, "Ad Break", Look::Tone::Orange);
    Look::Sway(Look::Icon(Look::Box(content, {440, 440}), "ads/cup", 420));
    Look::Label(content, "Stretch your fingers!", Text::Heading);
    timeText =
        Look::Label(Look::Plate(content, {200, 200}, Look::Tone::Violet), "", Text::Hero).Stretch({.bottom = 16});
    Look::Box(content).Add<ADBreakRewardProgress>().Layout();
    const auto offer = Look::ListRow(content, {Look::Size::CardWidth, 180});
    Look::Icon(offer, "items/no-ads", 130).At(Anchor::Left, {96, 4});
    IAP::PurchaseButton::Build(offer, "RemoveAds", {300, 120}).At(Anchor::Right, {-176, 4})->titleText =
        Look::LeftLabel(offer, "", Text::CardHeading, {400, 80}).At(Anchor::Left, {380, 4});
    continueButton = Look::Button(Look::Box(content, Look::Size::HalfButton), "Continue", "Continue", Look::Tone::Blue,
                                  Look::Size::HalfButton)
                         .OnClick(this, &AdBreakPanel::Continue)
                         .Hidden();
}

void AdBreakPanel::SetUp(Action closed) {
    onClosed = std::move(closed);
    isPaused = false;
    remaining = BreakSeconds.GetFloat();
    // A close still pending from a purchase in an earlier break would otherwise end this one.
    closing.Stop();
    Scenes::KeepAcrossScenes(Root());
    Root().SetActive(true);
}

void AdBreakPanel::OnClose() {
    Root().SetActive(false);
    End();
}

void AdBreakPanel::OnCreate() {
    using Service::IAPService;
    IAPService::onPurchaseStarted.Add(this, [this](auto) { Pause(); });
    IAPService::onPurchaseCancelled.Add(this, [this](auto, auto) { Continue(); });
    // The panel stays up for one more second; OnClose then ends the break, whatever is left of the
    // count.
    IAPService::onPurchased.Add(this, [this](auto) { closing.Start(AfterPurchaseSeconds, [this] { OnClose(); }); });
    Messenger::AddListener<EventKey::OnGetRewardStart>(this, [this] { MakeWayForGift(true); });
    Messenger::AddListener<EventKey::OnGetReward>(this, [this] { MakeWayForGift(false); });
}

void AdBreakPanel::MakeWayForGift(bool isOpen) {
    isPaused = isOpen;
    // Only transparency and taps change here. The object stays active, and the call with false
    // restores both.
    Root().alpha = isOpen ? 0 : 1;
    Root().takesTaps = !isOpen;
}

void AdBreakPanel::OnUpdate() {
    // What holds the break may never end, as with a purchase that waits for approval.
    continueButton->SetActive(isPaused);
    // This comes before the pause check, so a pause that begins after the count has run out no
    // longer holds the break.
    if (remaining < 0) {
        return End();
    }
    if (!isPaused) {
        remaining -= Time::Delta();
        // The cast cuts off the fraction: a count of 3 shows 2 as soon as it starts to run, and a
        // last step to -0.01 still shows 0.
        timeText->SetText(std::to_string(static_cast<int>(remaining)));
    }
}
