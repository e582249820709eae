/*
 * Shows the month's medals on a bar and lets the player claim the gifts along it. Layout must come
 * before SetUp, which fills the bar and hangs the gift buttons on the track that Layout made.
 * Medals and claimed marks live in the player's save, so a slot stores no state and works it out
 * each time.
 */
#include "Game/GameModes/DailyChallenge/ChallengeGiftProgress.h"

#include "Game/DataManagement/DailyChallengeData.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Look/Look.h"

namespace {
using DataManagement::EResource;

constexpr Vec2 TrackSize{660, 44};
/// The gifts are spread over the shortest month.
constexpr float MedalsAcrossTrack = 28;

int Medals() {
    return PlayerSave().resourceData.Get(EResource::ChallengeToken);
}

}  // namespace

void ChallengeGiftLevelSlot::Layout(const DailyChallengeEntity& entity) {
    dailyChallengeEntity = entity;
    Root().Require<UIHandler::UIButton>().AddListenner(this, &ChallengeGiftLevelSlot::Select);
    giftObj = Look::Icon(Root(), "items/gift", 100).At({0, 34});
    finishObj = Look::Icon(Root(), "daily/done", 84).At({0, 34});
    noticeObj = Look::Badge(*giftObj);
    Look::Label(Root(), std::to_string(entity.level), Look::Text::Body, {90, 60}).At({0, -48});
    Refresh();
}

ChallengeGiftLevelSlot::EGiftState ChallengeGiftLevelSlot::State() const {
    // Medals are compared first: with 6 of them a level 7 gift is locked, whatever its claimed
    // mark says.
    if (Medals() < dailyChallengeEntity.level) {
        return EGiftState::Locked;
    }
    return PlayerSave().dailyChallengeData.Get(dailyChallengeEntity.index).isClaimed ? EGiftState::Claimed
                                                                                     : EGiftState::Ready;
}

void ChallengeGiftLevelSlot::Refresh() {
    giftObj->SetActive(State() != EGiftState::Claimed);
    finishObj->SetActive(State() == EGiftState::Claimed);
    noticeObj->SetActive(State() == EGiftState::Ready);
}

void ChallengeGiftLevelSlot::Select() {
    const std::vector<Reward> rewards = Game::RewardHandler::GetRewards(dailyChallengeEntity.rewards);
    // Only a ready gift gets past this, so a second tap on a claimed one grants nothing more.
    if (State() != EGiftState::Ready) {
        return QuickRewardViewPopUp::Open(rewards, Root());
    }
    Game::RewardHandler::GrantRewards(rewards, Root());
    // Marked before the save, so that the mark is written along with the rewards, and before
    // Refresh, which reads it.
    PlayerSave().dailyChallengeData.Get(dailyChallengeEntity.index).isClaimed = true;
    Service::PlayerDataService::Save();
    Sound::Controller::PlayOneShot("reward");
    Refresh();
}

void ChallengeGiftProgress::Layout() {
    Counters::Resource(Root(), EResource::ChallengeToken, Counters::Plus::None, 200).At(Anchor::Left, {130, 0});
    const auto bar = Look::ProgressBar(Root(), TrackSize, Look::Tone::Orange).At({85, -40});
    track = bar;
    progressBar = bar.fill;
}

void ChallengeGiftProgress::SetUp(int totalDayOfThisMonth) {
    const auto refresh = [this, totalDayOfThisMonth] {
        // 15 medals in a month of 30 days fill half of the bar. The total must not be 0.
        progressBar->fillAmount = static_cast<float>(Medals()) / static_cast<float>(totalDayOfThisMonth);
    };
    refresh();
    PlayerSave().resourceData.onUpdated.Add(this, [refresh](EResource, int, int) { refresh(); });
    for (const auto& [index, entity] : Service::DatabaseService::DailyChallengeTable().Dictionary) {
        if (!entity.rewards.empty()) {
            // A gift of level 7 sits at 660 * 7 / 28 = 165, a quarter of the way along the track.
            Look::BareButton(*track, fmt::format("Gift{}", entity.level), {Look::Size::Target, 170})
                .At(Anchor::Left, {TrackSize.x * static_cast<float>(entity.level) / MedalsAcrossTrack, 48})
                .Add<ChallengeGiftLevelSlot>()
                .Layout(entity);
        }
    }
}
