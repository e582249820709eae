/*
 * Draws a pass as a ladder: a column of claimable slots for each track, a token bar with tier
 * markers, and a small bar towards the next tier. All of them read progress from Pass. Slots come
 * from a pool whose template is built by Layout; SetUp then binds a slot to its tier, and it
 * redraws after its own claim or when the VIP token changes.
 */
#include "Game/Live/Passes/PassLadder.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/ItemTable.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Frameworks/Pool/PoolHandler.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Live/Passes/PassPanels.h"
#include "Game/Live/Passes/SeasonViews.h"
#include "Game/Puzzle/Effects/Feedbacks.h"

using DataManagement::EResource;
using Look::Tone;
using State = UI::StateHandler::StatusState;

namespace {

constexpr Vec2 SlotSize{SeasonPassRewardSlot::Width, 216};
constexpr float RestAfterClaimSeconds = 5;
constexpr float BarWidth = 48;
constexpr float MarkerSide = 132;
constexpr float SpentAlpha = 0.55f;

// The middle of a tier, measured from the bottom: tier 0 lies at 246.15 and tier 2 at 738.45.
// Slots and markers both use it, which keeps them level.
float HeightOf(int tier) {
    return SeasonPassRewardSlot::Size * static_cast<float>(tier + 1);
}

/// Whether the player sees it arrive in a counter.
bool HasCounter(const Reward& reward) {
    const EResource type = reward.item->resourceType;
    return type == EResource::Coin || type == EResource::Gem || type == EResource::Ticket || type == EResource::Life;
}

}  // namespace

void SeasonPassRewardSlot::Layout() {
    Root().Sized(SlotSize).SetActive(false);
    const auto button = Look::BareButton(Root(), "", SlotSize).OnClick(this, &SeasonPassRewardSlot::CollectReward);
    button->xRatio = button->yRatio = 0.5f;
    auto& faces = Root().Add<ObjectStateHandler>();
    const auto waiting = Look::ListRow(button, SlotSize);
    const auto ready = Look::Plate(button, SlotSize, Tone::Green);
    Look::Rays(ready, SlotSize.y, Look::Colors::White.WithAlpha(0.5f)).At({0, 10});
    claimTag = Look::Tag(ready, "Claim", Tone::Red, 150).At(Anchor::TopRight, {-66, -14});
    Look::Sway(*claimTag);
    // SetView picks a face by state, so this order must agree with State::Lock and State::Unlock.
    // The rewards below hang on the button itself and show with either face.
    faces.objs = {waiting, ready};
    state = faces;
    RewardPoolHandler::Build(button, {.width = Width, .slotWidth = 136, .inWell = false, .wraps = false}).At({0, 8});
    finishObj = Look::Icon(button, "icons/check", 96).At(Anchor::TopRight, {-40, -36});
    lockObj = Look::Icon(button, "icons/lock", 84).At(Anchor::TopLeft, {34, -30});
}

void SeasonPassRewardSlot::SetUp(const Pass& owner, Pass::ETrack track, int tier) {
    pass = &owner;
    type = track;
    index = tier;
    Root().GetInChildren<UIHandler::UIButton>()->Root().name = fmt::format("{}{}", EnumName(type), index);
    Root().GetInChildren<RewardPoolHandler>()->SetUp(pass->RewardsOf(type, index));
    Root().SetActive(true);
    SetView();
    // A slot may be set up again for another tier, so the old subscription goes first; otherwise
    // one change would call it twice.
    PlayerSave().resourceData.onUpdated.RemoveAll(this);
    PlayerSave().resourceData.onUpdated.Add(this, &SeasonPassRewardSlot::OnUpdated);
}

void SeasonPassRewardSlot::SetView() {
    const bool isAvailable = index < pass->ReachedCount();
    const bool isClaimed = pass->IsClaimed(type, index);
    lockObj->SetActive(pass->IsLocked(type));
    claimTag->SetActive(!pass->IsLocked(type));
    finishObj->SetActive(isAvailable && isClaimed);
    Root().GetInChildren<RewardPoolHandler>()->Root().alpha = isClaimed ? SpentAlpha : 1;
    // The track's lock does not count here: a reached, unclaimed VIP tier shows the ready face
    // with a padlock and no Claim tag. With three tiers reached, indexes 0 to 2 are available.
    state->SetState(isAvailable && !isClaimed ? State::Unlock : State::Lock);
}

void SeasonPassRewardSlot::OnUpdated(EResource changed, int, int) {
    if (changed == pass->vipToken) {
        SetView();
    }
}

void SeasonPassRewardSlot::CollectReward() {
    if (Time::Now() - time < RestAfterClaimSeconds) {
        return;
    }
    // The lock is tested before CanClaim, so a tap on a locked track leads to the offer from any
    // tier, reached or not.
    if (pass->IsLocked(type)) {
        return PassOfferPanel::Open(*pass);
    }
    if (!pass->CanClaim(type, index)) {
        return;
    }
    time = Time::Now();
    const std::vector<Reward> rewards = pass->Claim(type, index, Root());
    SetView();
    // One reward without a counter is enough to open the panel, which then lists them all; coins
    // and gems alone just reach their counters.
    if (!std::ranges::all_of(rewards, HasCounter)) {
        RewardPanel::Open(rewards).Forget();
    }
    Confetti::Instance->Play();
    Sound::Controller::PlayOneShot("reward");
}

void SeasonPassFreeSectionView::OnCreate() {
    auto& pool = Root().Add<Game::Pooling::PoolHandler>().AddTemplate<SeasonPassRewardSlot>();
    for (int tier = 0; tier < pass.TierCount(); ++tier) {
        auto& slot = pool.Get<SeasonPassRewardSlot>();
        slot.SetUp(pass, type, tier);
        slot.Root().At(Anchor::Bottom, {0, HeightOf(tier)});
    }
}

void Game::SeasonPass::PlayProgressView::OnCreate() {
    SetUpMarker();
    SetProgress();
}

void Game::SeasonPass::PlayProgressView::SetProgress() {
    const float height = Root().Size().y;
    // Progress counts in tiers. At 2.5 of 10 the fill is 0.25 and the tip stands at 615 of 2461.5,
    // halfway between the markers of tiers 1 and 2. The lower bound of 1 avoids a division by zero
    // when there are no tiers.
    const float fill = pass.Progress() / static_cast<float>(std::max(1, pass.TierCount()));
    // The bar runs beneath the markers, and the tip over them, so that it shows even at a tier.
    const auto bar = Look::ProgressBar(Root(), {height, BarWidth}, Tone::Orange).Rotated(90);
    bar.Root().SetSiblingIndex(0);
    bar.Root().Require<Engine::Image>().color = Look::Colors::Night;
    bar.fill.fillAmount = fill;
    Look::Icon(Root(), "kit/knob", 70).Named("Tip").At(Anchor::Bottom, {0, fill * height});
}

void Game::SeasonPass::PlayProgressView::SetUpMarker() {
    int tier = 0;
    for (const Reward& requirement : pass.Requirements()) {
        const Tone tone = pass.Tokens() >= requirement.value ? Tone::Orange : Tone::Violet;
        const auto marker = Look::Plate(Root(), Vec2::All(MarkerSide), tone).At(Anchor::Bottom, {0, HeightOf(tier++)});
        auto& view = Look::Box(marker).At({0, 14}).Add<ItemView>();
        view.prefix = "";
        view.Layout();
        view.SetUp(requirement);
    }
}

Look::Widget<SeasonPassOfferView> SeasonPassOfferView::Build(Object& parent, const Pass& pass, float width) {
    const auto bar = Look::ProgressBar(parent, {width, 64}, Tone::Orange);
    Look::Icon(bar, TokenIcon(pass), 96).At(Anchor::Left, {16, 0});
    auto& view = bar.Add<SeasonPassOfferView>();
    view.pass = &pass;
    view.progressBar = bar.fill;
    view.progressText = bar.label;
    return Look::Widget(view);
}

void SeasonPassOfferView::OnEnable() {
    const int reached = pass->ReachedCount();
    // The last test also guards the lookup below, where an index equal to the tier count would lie
    // past the end.
    if (pass->Tokens() == 0 || pass->IsEverythingFinished() || reached == pass->TierCount()) {
        return Root().SetActive(false);
    }
    const int threshold = pass->Requirements()[reached].value;
    progressText->SetText(fmt::format("{0}/{1}", pass->Tokens(), threshold));
    // The whole balance is measured against the next threshold, not just the part since the last
    // tier: 30 tokens towards 45 show 30/45 and fill two thirds.
    progressBar->fillAmount = static_cast<float>(pass->Tokens()) / static_cast<float>(threshold);
}
