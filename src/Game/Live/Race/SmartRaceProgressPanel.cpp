/*
 * Lays out the race's page and keeps it in step with the saved race, with one footer for a running
 * race and another for its result. Layout builds the parts that SetUp and the message handlers
 * use, so it has to come first. UpdateView reads the saved race and picks the footer, and messages
 * about racers mark places on the podium as they finish. Claim clears the race and pays the
 * player's prize, while ClaimBonusReward pays a separate one for a watched ad.
 */
#include "Game/Live/Race/SmartRaceProgressPanel.h"

#include "Game/Ads/AdPlacementKey.h"
#include "Game/Ads/AdService.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/ItemTable.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/PoolHandler.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/Race/RaceRules.h"
#include "Game/Live/Race/RaceTrack.h"
#include "Game/Live/Race/RaceViews.h"
#include "Game/Live/Race/ScreenKeys.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Screens/EndGame/EndGamePanel.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

using DataManagement::RaceUser;
using Game::RewardHandler;
using Look::Text;
using Look::Tone;
using State = UI::StateHandler::StatusState;

namespace {

constexpr int LevelCount = Game::GlobalProperty::SmartRaceTotalLevel;
constexpr float FooterHeight = 340;
constexpr float PodiumStep = 22;  ///< How much lower each place stands than the one before.
constexpr float PodiumHeight = SmartRaceRankView::Size.y + 4 * PodiumStep;
const auto& Columns = SmartRaceRacerSlotVertical::columnPositions;

// Names only the first reward, with its small icon in the text, so the result has to go through
// SetRichText. A place without rewards gets the plain sentence: rank 4 with the ending "th" reads
// "You came in 4th place".
std::string Congratulation(int rank) {
    const std::vector<Reward> rewards = RaceRules::RewardsFor(rank);
    const std::string_view ending = RaceRules::OrdinalEnding(rank);
    if (rewards.empty()) {
        return fmt::format("You came in {0}{1} place", rank, ending);
    }
    return fmt::format("Congratulation!\nYou got {0}{1} for {2}{3} place", rewards.front().value,
                       rewards.front().item->smallIcon, rank, ending);
}

/// Saves the rewards together with whatever else has changed in this frame.
void PayAndShow(const std::vector<Reward>& rewards) {
    RewardHandler::GrantRewards(rewards);
    Service::PlayerDataService::Save();
    if (!rewards.empty()) {
        RewardPanel::Open(rewards).Forget();
    }
}

}  // namespace

void SmartRaceProgressPanel::Open() {
    UI::PanelManager::Open<SmartRaceProgressPanel>(UI::Key::SmartRaceProgressPanel).Forget();
}

void SmartRaceProgressPanel::Layout() {
    const auto page = Look::Page(*this, "Smart Race");
    LayOutTrack(page);
    for (int rank = 1; rank <= RaceRules::RacerCount; ++rank) {
        // Beyond half a view's height, first place hangs 14 below the top, second 36 and third 58.
        const float y = -SmartRaceRankView::Size.y / 2 - PodiumStep * static_cast<float>(rank - 1) - 14;
        rankViews.emplace_back(Look::Box(page).At(Anchor::Top, {Columns.at(rank - 1), y}).Add<SmartRaceRankView>())
            ->Layout(rank);
    }
    LayOutButtons(page);
    raceFinishFB = Root().Add<Engine::FeedbackSequence>();
    raceFinishFB->Add<Engine::FeedbackCall>([confetti = Ref(*Look::Confetti(Root()))] {
        confetti->Play();
        Sound::Controller::PlayOneShot("race_finish");
    });
}

void SmartRaceProgressPanel::LayOutTrack(Object& body) {
    const auto road = Look::Surface(body, {}, Look::Colors::Shade).Stretch({40, PodiumHeight - 160, 40, FooterHeight});
    // The third column's offset from the middle serves as the lane width, so lines at half and one
    // and a half lanes to either side run between columns that stand one lane apart.
    const float laneWidth = Columns[2];
    for (const float lanes : {-1.5f, -0.5f, 0.5f, 1.5f}) {
        const auto line = Look::Surface(road, {}, Look::Colors::White.WithAlpha(0.25f), 3);
        const float x = Look::Size::PageContent / 2 + lanes * laneWidth;
        line.Stretch({x - 3, 250, Look::Size::PageContent - x - 3, 24});
    }
    Look::Picture(road, "race/checks", {Look::Size::PageContent - 40, 60}).At(Anchor::Top, {0, -220})->fit =
        Engine::Image::Fit::Tile;
    const auto track = Look::Box(road).Stretch({.top = 270, .bottom = 150});
    track.Add<Game::Pooling::PoolHandler>().AddTemplate<SmartRaceRacerSlotVertical>();
    track.Add<SmartRaceProgressView>();
}

void SmartRaceProgressPanel::LayOutButtons(Object& body) {
    const auto footer =
        Look::Box(body, {Look::Size::PageContent, FooterHeight}).At(Anchor::Bottom, {0, FooterHeight / 2});
    const auto running = Look::Column(footer, 20);
    const auto goal = Look::Row(running);
    Look::Label(goal, fmt::format("Win {} levels first!", LevelCount), Text::Body, {460, 80});
    Look::CounterPill(goal, "icons/clock").label.Root().Add<SmartRaceTimeView>();
    Look::Button(running, "Continue", "Continue", Tone::Green)
        .OnClick(this, &SmartRaceProgressPanel::Continue)
        .Pulsing();

    const auto result = Look::Column(footer, 10);
    rankText = Look::Label(result, "", Text::Body, {Look::Size::PageContent, 136});
    const auto choices = Look::Row(result);
    claimBonusBtn = Look::PriceButton(choices, "Bonus", "icons/ad", "Bonus", Tone::Orange, Look::Size::HalfButton)
                        .OnClick(this, &SmartRaceProgressPanel::ClaimBonusReward);
    claimBtn = Look::Button(choices, "Claim", "Claim", Tone::Green, Look::Size::HalfButton)
                   .OnClick(this, &SmartRaceProgressPanel::Claim);
    buttons = footer.Add<ObjectStateHandler>();
    // The list follows the order Lock, Unlock, Current; this panel uses the last two.
    buttons->objs = {nullptr, running, result};
}

void SmartRaceProgressPanel::OnEnable() {
    Messenger::AddListener<EventKey::OnRacerFinishLevel>(this, &SmartRaceProgressPanel::OnRacerFinishLevel);
    // An open panel turns to the result by itself when the race ends, as UpdateView is the
    // listener too.
    Messenger::AddListener<EventKey::OnRaceEnded>(this, &SmartRaceProgressPanel::UpdateView);
}

void SmartRaceProgressPanel::OnDisable() {
    Messenger::RemoveListeners(this);
}

void SmartRaceProgressPanel::SetUp() {
    EventBuilder::Create(TrackingEventKey::SmartRacePopUpShow).Push();
    Show();
    UpdateView();
}

// A finished race plays the confetti and sound whenever this runs, also when the panel is opened
// later. A running one goes through the same handler as the live messages, so racers who finished
// before the panel opened get their places marked too.
void SmartRaceProgressPanel::UpdateView() {
    const DataManagement::RaceData& race = PlayerSave().raceData;
    buttons->SetState(race.IsLastRaceDone ? State::Current : State::Unlock);
    if (race.IsLastRaceDone) {
        SetResult();
        return raceFinishFB->Play();
    }
    for (const auto& [id, racer] : race.racers) {
        OnRacerFinishLevel(racer);
    }
}

void SmartRaceProgressPanel::SetResult() {
    for (const auto& [id, racer] : PlayerSave().raceData.racers) {
        MarkPlace(racer.rank);
    }
    const RaceUser* player = PlayerSave().raceData.Player();
    rankText->SetRichText(player ? Congratulation(player->rank) : "The race is over");
}

void SmartRaceProgressPanel::OnRacerFinishLevel(const RaceUser& racer) {
    if (racer.totalFinishedLevel >= LevelCount) {
        MarkPlace(racer.rank);
    }
}

void SmartRaceProgressPanel::MarkPlace(int rank) {
    // Ranks count from 1 and rankViews from 0. A rank off the podium, such as 0, is ignored.
    if (rank < 1 || rank > std::ssize(rankViews)) {
        return;
    }
    rankViews[rank - 1]->SetFinish();
    rankViews[rank - 1]->SetReward(RaceRules::RewardsFor(rank));
}

void SmartRaceProgressPanel::Continue() {
    Close();
    // A win screen that is still open has rewards to pay first.
    if (auto* winScreen = Scenes::Find<EndGamePanel>()) {
        winScreen->Next();
    } else {
        Game::Controller::StartMainMode().Forget();
    }
}

void SmartRaceProgressPanel::Claim() {
    DataManagement::RaceData& race = PlayerSave().raceData;
    // Switched off before anything is paid, so that a second tap can't claim again.
    claimBtn->SetInteract(false);
    if (!race.IsLastRaceDone) {
        return;
    }
    // Worked out before Clear, while the race still holds the player's rank. Without a player
    // nothing is paid, but PayAndShow still saves.
    const std::vector<Reward> rewards =
        race.Player() ? RaceRules::RewardsFor(race.Player()->rank) : std::vector<Reward>();
    // Cleared before PayAndShow saves, so that one save holds both the cleared race and the paid
    // prize. The other way round, a save could hold the prize and a race still to claim.
    race.Clear();
    PayAndShow(rewards);
    EventBuilder::Create(TrackingEventKey::SmartRaceRewardClaim).Push();
    Messenger::Broadcast<EventKey::OnClaimRaceReward>();
}

Task<> SmartRaceProgressPanel::ClaimBonusReward() {
    if (isBusy) {
        co_return;
    }
    // Stays raised through the wait for the ad, so further taps return at once until the coroutine
    // ends.
    const ScopeGuard busy = ScopeGuard::Raise(isBusy);
    // An ad that doesn't count as watched pays nothing and leaves the button on for another try.
    if (co_await Service::Get<Service::AdService>().WatchRewardedAd(AdPlacementKey::SmartRaceBonusReward)) {
        if (claimBonusBtn) {
            claimBonusBtn->SetInteract(false);
        }
        PayAndShow(RewardHandler::GetRewards(ConfigValue("SmartRaceBonusReward").GetString()));
    }
}
