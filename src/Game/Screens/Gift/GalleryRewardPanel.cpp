/*
 * Plays the opening of a gift box and pays its contents as the panel closes. `SetUp` stores the
 * rewards and shows the panel; the opening timeline rocks the box, moves the lid aside and calls
 * `OnOpened`, which fills the pool and lowers `isBusy`. Both buttons lead to `Close`, the
 * advertisement by way of `OnPurchased`, which doubles the rewards first.
 */
#include "Game/Screens/Gift/GalleryRewardPanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Screens/Gift/ScreenKeys.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace {
constexpr float OpensSecond = 0.7f;
constexpr float PopSeconds = 0.3f;
constexpr float AfterClaimSeconds = 2;
}  // namespace

void GalleryRewardPanel::Layout() {
    const auto card = Look::PopUp(*this, "A Gift for You!",
                                  {.ribbon = Look::Tone::Pink, .closable = false, .headroom = Counters::TopBarHeight});
    Counters::TopBar(card.screen, Counters::Plus::None);
    AddGift(Look::Well(card, {Look::Size::Content, 680}));
    const auto column = Look::Column(card);
    buttons = column;
    adBtn = Game::PurchaseWithAdButton::Build(column, "Double", "gift_box", "Claim x2", Look::Size::Button);
    claimBtn = Look::Button(column, "Claim", "Claim", Look::Tone::Green).OnClick(this, &GalleryRewardPanel::Close);
    // This just keeps the buttons out of sight until the box opens; it is `isBusy` that turns
    // early taps away.
    Animation()->State(Look::OpenState).Alpha(buttons, {{OpensSecond, 0}, {OpensSecond + PopSeconds, 1}});
}

void GalleryRewardPanel::AddGift(Object& well) {
    using Engine::Curve;
    namespace Ease = Engine::Ease;
    constexpr Vec2 LidShut{0, 180};
    constexpr Vec2 LidAside{-235, 40};
    constexpr Vec2 InBox{0, -120};
    constexpr Vec2 AboveBox{0, 150};
    // Shared by the lid and the prize, so that both move from 0.7 to 1.0 seconds in step.
    const Curve popping{{OpensSecond, 0}, {OpensSecond + PopSeconds, 1, Ease::OutBack}};

    // The rays measure 900 in a well 680 high and would spill over the card without clipping.
    well.clipsChildren = true;
    Look::Rays(well, 900, Look::Colors::Gold.WithAlpha(0.55f)).At({0, 60});
    const auto prize = Look::Box(well);
    pool = RewardPoolHandler::Build(prize, {.slotWidth = 250, .inWell = false, .wraps = false});
    const auto gift = Look::Box(well).At({0, -170});
    Look::Picture(gift, "gift/box", {340, 270});
    const auto lid = Look::Picture(gift, "gift/lid", {380, 240});
    sparkles = Look::Sparkles(prize, 340);

    Animation()
        ->State(Look::OpenState)
        .Rotation(gift, {{0.2f, 0}, {0.3f, -7}, {0.4f, 7}, {0.5f, -9}, {0.6f, 9}, {OpensSecond, 0}})
        .Move(lid, LidShut, LidAside, popping)
        .Rotation(lid, {{OpensSecond, 0}, {OpensSecond + PopSeconds, 62}})
        .Scale(lid, {{OpensSecond, 1}, {OpensSecond + PopSeconds, 0.8f}})
        .Move(prize, InBox, AboveBox, popping)
        .Scale(prize, popping)
        .At(OpensSecond, [this] { OnOpened(); });
}

void GalleryRewardPanel::SetUp(std::vector<Reward> contents) {
    rewards = std::move(contents);
    isBusy = true;
    adBtn->SetUp(1, [this](auto) { OnPurchased(); });
    // Looks at the flag on each call, so it starts to allow payment once `OnOpened` has run and
    // stops when a claim begins.
    adBtn->canPay = [this] { return !isBusy; };
    Show();
}

void GalleryRewardPanel::OnOpened() {
    UpdateReward();
    Sound::Controller::PlayOneShot("confetti");
    isBusy = false;
}

void GalleryRewardPanel::UpdateReward() {
    // This runs again after doubling, so the slots with the old amounts have to go first.
    pool->Clear();
    pool->SetUp(rewards);
    sparkles->Play();
}

void GalleryRewardPanel::OnPurchased() {
    if (isBusy) {
        return;
    }
    // Doubled in place, because `Claim` pays from this same list: a reward of 30 is shown and paid
    // as 60.
    for (Reward& reward : rewards) {
        reward.value *= 2;
    }
    UpdateReward();
    EventBuilder::Create(TrackingEventKey::GalleryRewardChapter, Game::GlobalProperty::CurrentMainLevel()).Push();
    Close();
}

void GalleryRewardPanel::Close() {
    // Tests and raises the flag in one step. A call before the gift has opened, or after the first
    // claim, finds it raised and does nothing.
    if (!std::exchange(isBusy, true)) {
        Claim().Forget();
    }
}

Task<> GalleryRewardPanel::Claim() {
    claimBtn->SetInteract(false);
    adBtn->Root().Require<UIHandler::UIButton>().SetInteract(false);
    // Without a callback the gift costs nothing. A refusal skips both the payment and this save,
    // but the panel still closes after the delay.
    if (!onClaiming || onClaiming()) {
        pool->Pay(rewards).Forget();
        Service::PlayerDataService::Save();
    }
    co_await Delay(AfterClaimSeconds, Clock::Unscaled, WhileAlive());
    // Calls the base directly, since this class's own `Close` would find `isBusy` raised and
    // return.
    Panel::Close();
}

void GalleryRewardPanel::Deactive() {
    Panel::Deactive();
    Service::PlayerDataService::Save();
}

void Screens::Gift::Register() {
    UI::RegisterScreen<GalleryRewardPanel>(UI::Key::GalleryRewardPanel);
}
