/*
 * Shows a cycle of seven daily gifts and pays the day's gift, plus a bonus for a watched
 * advertisement. The saved record decides what is ready, and UpdateView draws the slots, buttons
 * and time text from it. Claim and GetBonusReward each mark the record first and then share Pay,
 * which grants, saves and redraws. Layout creates the slots and buttons, so it must run before
 * SetUp.
 */
#include "Game/Live/DailyGift/DailyGiftPanel.h"

#include "Game/Ads/AdPlacementKey.h"
#include "Game/Ads/AdService.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Database/RewardTables.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Effects/Feedbacks.h"
#include "Game/Screens/Common/Notices.h"

namespace {
constexpr int Days = 7;
constexpr Vec2 DaySize{240, 260};
constexpr float Gap = 20;
constexpr float HeaderHeight = 62;

DataManagement::DailyGiftData& Record() {
    return PlayerSave().dailyGiftData;
}

/// How many days of the present cycle have been taken.
int DaysTaken() {
    // The streak may run past a week: 9 gives 2 days taken, while 7 gives 0 and so shows a fresh
    // cycle. A negative streak counts as 0.
    return std::max(Record().streak, 0) % Days;
}

const DailyGiftEntity* RowOf(int day) {
    return Service::DatabaseService::DailyGiftTable().GetItem(day);
}

void SayComeBackLater() {
    QuickNoticePopUp::Open("Please come back later.");
}

}  // namespace

void DailyGiftSlot::Layout(Vec2 size) {
    Look::Well(Root().Sized(size), size);
    currentObj = Look::Plate(Root(), size + Vec2::All(12), Look::Tone::Orange);
    dayText = Look::Tag(Root(), "", Look::Tone::Violet, 190).At(Anchor::Top, {0, -HeaderHeight / 2 - 8}).label;
    // A slot wider than a normal day moves its rewards 110 to the right and gives them 260 less
    // width, which leaves room for the icon on the left.
    const bool isWide = size.x > DaySize.x;
    iconImg = Look::Icon(Root(), {}, 190).At(Anchor::Left, {130, -10});
    rewards = RewardPoolHandler::Build(
                  Root(), {.width = isWide ? size.x - 260 : size.x, .slotWidth = 136, .inWell = false, .wraps = false})
                  .At({isWide ? 110.0f : 0, -HeaderHeight / 2});
    claimObj = Look::Surface(Root(), size, Look::Colors::Ink.WithAlpha(0.35f));
    Look::Icon(*claimObj, "icons/check", 130).At({0, -16});
}

void DailyGiftSlot::SetUp(const DailyGiftEntity* row) {
    dayText->SetText(row ? fmt::format("Day {0}", row->day) : "");
    rewards->SetUp(Game::RewardHandler::GetRewards(row ? row->rewards : ""));
    iconImg->sprite = row ? row->icon : "";
}

// A locked day matches neither test, so it shows neither the check mark nor the orange plate.
void DailyGiftSlot::SetState(EItemState state) {
    claimObj->SetActive(state == EItemState::Claimed);
    currentObj->SetActive(state == EItemState::Current);
}

void DailyGiftPanel::Layout() {
    const auto card = Look::PopUp(*this, "Daily Gift");
    const auto week = Look::Grid(card, 3, Gap);
    for (int day = 1; day <= Days; ++day) {
        slots.emplace_back(Look::Box(week).Add<DailyGiftSlot>())
            ->Layout(day < Days ? DaySize : Vec2{Look::Size::Content, DaySize.y});
    }
    timeText = Look::Label(card, "", Look::Text::CardBody);
    const auto buttons = Look::Row(card);
    bonusRewardBtn =
        Look::PriceButton(buttons, "Bonus", "icons/ad", "Bonus", Look::Tone::Orange, Look::Size::HalfButton)
            .OnClick(this, &DailyGiftPanel::GetBonusReward);
    claimBtn = Look::Button(buttons, "Claim", "Claim", Look::Tone::Green, Look::Size::HalfButton)
                   .Pulsing()
                   .OnClick(this, &DailyGiftPanel::Claim);
    bonusRewardBtn->onClickFailed.Add(SayComeBackLater);
    claimBtn->onClickFailed.Add(SayComeBackLater);
    rewardFB = Root().Add<Engine::FeedbackSequence>();
    rewardFB->Add<Engine::FeedbackCall>([] { Confetti::Instance->Play(); });
}

void DailyGiftPanel::SetUp() {
    UpdateView();
    Show();
}

void DailyGiftPanel::UpdateView() {
    const bool isReady = Record().IsReady();
    for (int index = 0; index < Days; ++index) {
        slots[index]->SetUp(RowOf(index + 1));
        // With 2 days taken, indexes 0 and 1 are claimed. Index 2 is current if today's gift is
        // ready, and otherwise locked like those after it.
        slots[index]->SetState(index < DaysTaken()               ? EItemState::Claimed
                               : index == DaysTaken() && isReady ? EItemState::Current
                                                                 : EItemState::Lock);
    }
    claimBtn->SetInteract(isReady);
    bonusRewardBtn->SetInteract(Record().IsBonusReady());
    if (isReady) {
        countdown.Stop();
        timeText->SetText("Today's gift is here!");
    } else {
        countdown.Repeat(1, [this] { CountDown(); });
        // Fills in the text at once, without relying on the timer's first tick.
        CountDown();
    }
}

void DailyGiftPanel::CountDown() {
    // The gift can become ready while the panel is open. UpdateView then stops the timer and
    // enables the button. It calls back here only while the record is not ready, so the two do not
    // go round in circles.
    if (Record().IsReady()) {
        return UpdateView();
    }
    // Counts down to the next midnight of TimeManager's day: at 21:30 this is 2.5 hours, cut to 2,
    // and 30 minutes.
    const TimeSpan left = TimeManager::Today().AddDays(1) - TimeManager::Now();
    timeText->SetText(fmt::format(TIME, static_cast<int>(left.TotalHours()), left.Minutes()));
}

void DailyGiftPanel::Claim() {
    if (isBusy) {
        return;
    }
    if (!Record().IsReady()) {
        return SayComeBackLater();
    }
    // The row is chosen before Claim changes the record that DaysTaken reads. After 2 days taken,
    // this is the row of day 3.
    const DailyGiftEntity* row = RowOf(DaysTaken() + 1);
    Record().Claim();
    Pay(row ? row->rewards : "");
}

Task<> DailyGiftPanel::GetBonusReward() {
    if (isBusy) {
        co_return;
    }
    if (!Record().IsBonusReady()) {
        co_return SayComeBackLater();
    }
    // Raised until the coroutine ends, however the advertisement turns out, so the panel cannot
    // stay blocked. Meanwhile Claim and a second bonus request return at once. The bonus is marked
    // as taken only when the advertisement reports success.
    const ScopeGuard busy = ScopeGuard::Raise(isBusy);
    if (co_await Service::Get<Service::AdService>().WatchRewardedAd(AdPlacementKey::BonusRewardDailyGift)) {
        Record().ClaimBonus();
        Pay(ConfigValue("DailyGift_BonusReward").GetString());
    }
}

// The callers have already marked the record, so this one save covers both the mark and the gift.
// An empty list is still saved and redrawn, but opens no reward panel and plays no confetti.
void DailyGiftPanel::Pay(std::string_view rewardList) {
    const std::vector<Reward> gift = Game::RewardHandler::GetRewards(rewardList);
    Game::RewardHandler::GrantRewards(gift);
    Service::PlayerDataService::Save();
    UpdateView();
    if (!gift.empty()) {
        RewardPanel::Open(gift).Forget();
        rewardFB->Play();
    }
}

void DailyGiftPanel::Close() {
    if (!isBusy) {
        Panel::Close();
    }
}
