/*
 * Builds the win screen of a pack mode: a banner, a bar that fills up to the level reached in the
 * pack, and the rewards. SetUp() puts the chest behind the level's own rewards in one list and
 * remembers in chestFrom where it starts; ChooseMultiplier() and Multiply() rely on that border.
 * The bar fetches the mode's progress by itself, apart from the rewards.
 */
#include "Game/GameModes/Packs/ChallengeEndGamePanel.h"

#include "Engine/Animation/Animator.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameModeData.h"

namespace {

/// The bar waits for the stars.
constexpr float BeforeFillSeconds = 0.8f;
constexpr float FillSeconds = 0.5f;
constexpr float AfterBonusSeconds = 0.5f;

const Game::GameModeData& RunningMode() {
    return *Game::Controller::Instance->gameController->gameModeData;
}

}  // namespace

void EndGameChallengeBanner::Layout() {
    Look::Icon(Root(), RunningMode().modeIcon, 110).At(Anchor::Left, {110, 0});
    Look::Label(Root(), RunningMode().title, Look::Text::CardHeading, {420, 90});
}

void EndGameChallengeRewardProgress::Layout() {
    titleText = Look::Label(Root(), "", Look::Text::CardBody, {600, 64}).At({-70, 42});
    const auto bar = Look::ProgressBar(Root(), {620, 70}).At({-60, -34});
    levelProgress = bar.fill;
    levelProgressText = bar.label;
    const auto button = Look::BareButton(Root(), "Chest", Vec2::All(160)).At(Anchor::Right, {-76, 0});
    chest = Look::Icon(button, "shop/coins-chest", 170);
    button.OnClick(this, [this] {
        QuickRewardViewPopUp::Open(Game::RewardHandler::GetRewards(RunningMode().Rewards.GetString()), chest);
    });
}

Task<> EndGameChallengeRewardProgress::SetUp() {
    const auto progress = co_await Engine::WithCancellation(
        Game::ChallengeModeProgressHandler::GetProgress(RunningMode().gameMode), WhileAlive());
    // Keeps the divisions below from dividing by zero.
    const int perPack = std::max(1, progress.levelPerTier);
    // Counted from the last level won, so a pack just completed still shows as full. With 5 levels
    // a pack, progress 10 gives pack 9 / 5 = 1 and won = 5, shown as pack 2 finished; progress 11
    // gives pack 2 and won = 1.
    const int pack = (progress.progress - 1) / perPack;
    const int won = progress.progress - pack * perPack;
    titleText->SetText(won == perPack ? fmt::format("You've finished pack {}", pack + 1)
                                      : fmt::format("Pack {}", pack + 1));
    const auto show = [&](float share) {
        levelProgress->fillAmount = share * static_cast<float>(won) / static_cast<float>(perPack);
        // The cast rounds down, so the number reaches `won` only at the end: with 3 of 5 won, a
        // share of 0.5 reads "Level 1/5" while the bar stands at 0.3.
        levelProgressText->SetText(
            fmt::format("Level {}/{}", static_cast<int>(share * static_cast<float>(won)), perPack));
    };
    // Empties the bar at once, so that it does not show its freshly built state during the wait.
    show(0);
    co_await Delay(BeforeFillSeconds, Clock::Unscaled, WhileAlive());
    co_await Engine::Tween(FillSeconds, show, WhileAlive());
    if (won == perPack) {
        Look::Sway(*chest);
    }
}

void ChallengeEndGamePanel::SetUp(const Game::LevelSession& won, int stars, std::vector<Reward> own,
                                  std::vector<Reward> chest) {
    // Taken before the chest is appended: 2 own rewards and 3 in the chest give 2, and indexes 2
    // to 4 are the chest.
    chestFrom = own.size();
    own.insert(own.end(), chest.begin(), chest.end());
    rewardPool->Root().SetActive(!own.empty());
    WinPanel::SetUp(won, stars, std::move(own));
}

void ChallengeEndGamePanel::Layout() {
    willCloseOtherPanelWhenDeactive = false;
    isTracked = false;
    const auto card = AddCard("Level Complete!");
    levelText->Root().SetActive(false);
    Look::Box(card, {Look::Size::Content, 100}).Add<EndGameChallengeBanner>().Layout();
    Look::Box(card, {Look::Size::Content, 170}).Add<EndGameChallengeRewardProgress>().Layout();
    rewardPool->Root().MoveToFront();
    AddButtons(card);
}

Task<std::optional<int>> ChallengeEndGamePanel::ChooseMultiplier() {
    // Without a chest, chestFrom equals the size and no multiplier is rolled.
    co_return chestFrom < rewardPackages.size() ? std::optional(RollMultiplier()) : std::nullopt;
}

void ChallengeEndGamePanel::Multiply(int multiplier) {
    for (std::size_t i = chestFrom; i < rewardPackages.size(); ++i) {
        rewardPackages[i].value *= multiplier;
    }
}

void ChallengeEndGamePanel::OnBonusClaimed() {
    goingOn.Start(AfterBonusSeconds, [this] { Next(); });
}
