/*
 * Carries a win from the opening animation to the payout. `SetUp` stores the result and shows the
 * panel; the opening timeline then reveals the stars earned and calls `OnShowReward`, which fills
 * the reward list and lowers `isBusy`. That flag holds back the bonus, the ways out and `Close`.
 * `Leave` raises it and starts `GrantReward`, which pays, waits for `OnRewarded` and, after the ad
 * step, lowers it again to close the panel and run what comes next.
 */
#include "Game/Screens/EndGame/WinPanel.h"

#include "Game/Ads/AdPlacementKey.h"
#include "Game/Ads/AdService.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Economy/RewardSlot.h"
#include "Game/Economy/Shaker.h"
#include "Game/Frameworks/GameConfig/GameConfig.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Screens/EndGame/EndGameRewardButton.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace {

struct StarPlace {
    Vec2 offset;  ///< From the top of the card.
    float side;
    float degrees;
    float second;  ///< When it pops in.
    const char* sound;
};
// The order counts: an entry's index is compared with the number of stars won, so a win with two
// stars lights the first two entries.
constexpr StarPlace StarPlaces[] = {
    {{-270, 160}, 250, 16, 0.2f, "star1"},
    {{0, 220}, 330, 0, 0.4f, "star2"},
    {{270, 160}, 250, -16, 0.6f, "star3"},
};
constexpr float StarsHeight = 320;
constexpr float StarPopSeconds = 0.25f;
// Comes 0.1 seconds after the last star starts to pop in; that star goes on growing until 0.85.
constexpr float RewardsSecond = 0.7f;
constexpr auto ClaimSound = "reward";
constexpr Shaker::Style CountUpShake{.pause = 0, .seconds = 0.07f, .stillSeconds = 0.02f, .amplitude = 12};
/// Each level that is a multiple of this offers the greater multiplier.
constexpr int LevelsPerTriple = 5;

}  // namespace

Look::PopUpWidget WinPanel::AddCard(std::string_view title) {
    const auto card = Look::PopUp(*this, title, {.closable = false, .headroom = Counters::TopBarHeight + StarsHeight});
    AddStars(card);
    Look::Rays(card, 1900).At(Anchor::Top, {0, 100}).Behind();
    Counters::TopBar(card.screen, Counters::Plus::None);
    levelText = Look::Label(card, "", Look::Text::CardHeading);
    rewardPool = RewardPoolHandler::Build(card, {.wraps = false});
    const Ref<Engine::ParticleSystem> confetti = Look::Confetti(card.screen);
    Animation()
        ->State(Look::OpenState)
        .At(StarPlaces[0].second, [confetti] { confetti->Play(); })
        .At(RewardsSecond, [this] { OnShowReward(); });
    return card;
}

void WinPanel::AddStars(Object& card) {
    Engine::Timeline& opening = Animation()->State(Look::OpenState);
    for (const StarPlace& place : StarPlaces) {
        const auto holder = Look::Box(card).At(Anchor::Top, place.offset).Rotated(place.degrees).Behind();
        Look::Icon(holder, "icons/star", place.side)->color = Look::Colors::Shade;
        const auto star = Look::Icon(holder, "icons/star", place.side).Hidden();
        // `index` is taken before the star is pushed, so it matches the star's place in `starObjs`
        // and `starPSs`. The scaling runs for each star, but one that was not won stays hidden and
        // leaves just its shaded copy in view.
        opening.Scale(star, {{place.second, 0}, {place.second + StarPopSeconds, 1, Engine::Ease::OutBack}})
            .At(place.second, [this, index = static_cast<int>(starObjs.size())] { OnBannerEvent(index); });
        starObjs.push_back(star);
        starPSs.push_back(Look::Sparkles(holder, place.side));
    }
}

void WinPanel::AddMultiplierButton(Object& card) {
    // Stays hidden until `OfferMultiplier` has a multiplier to put on it.
    rewardAdBtn = EndGameRewardButton::Build(card).Hidden();
    rewardAdBtn->onSelect.Add(this, &WinPanel::ClaimBonusReward);
}

void WinPanel::AddButtons(Object& card) {
    AddMultiplierButton(card);
    const float height = Look::Size::Button.y;
    const auto row = Look::Row(card);
    Look::IconButton(row, "Home", "icons/home", Look::Tone::Blue, height).OnClick(this, &WinPanel::Home);
    // Takes the width that the square home button and one gap leave over.
    Look::Button(row, "Next", "Next", Look::Tone::Green, {Look::Size::Content - height - Look::Size::Gap, height})
        .Pulsing()
        .OnClick(this, &WinPanel::Next);
}

void WinPanel::SetUp(const Game::LevelSession& won, int stars, std::vector<Reward> rewards) {
    isBusy = true;
    session = won;
    totalStar = stars;
    rewardPackages = std::move(rewards);
    levelText->SetText(fmt::format("Level {}", session.Level));
    Sound::SoundData::Default().PlayWin();
    // Not awaited, so the panel does not wait for the config; the offer may turn up a little
    // later.
    OfferMultiplier().Forget();
    Show();
}

Task<std::optional<int>> WinPanel::ChooseMultiplier() {
    const auto config = co_await Game::GameConfig::GameConfigDataHandler::GetConfig();
    if (session.Level <= config->gameConfig.rewardButtonEndGameAvailableAfterLevel) {
        co_return std::nullopt;
    }
    co_return RollMultiplier();
}

int WinPanel::RollMultiplier() const {
    // Both conditions must hold for a 2. Level 10 is a multiple of 5 and gets 3 whatever the draw;
    // level 11 gets 2 if the draw succeeds and 3 if not.
    return Game::Utility::Random(X2Chance.GetFloat()) && session.Level % LevelsPerTriple != 0 ? 2 : 3;
}

void WinPanel::Track(const EventBuilder& event) const {
    if (isTracked) {
        event.Push();
    }
}

Task<> WinPanel::OfferMultiplier() {
    // Tied to the panel's life, because its members are used after the wait. Without a value the
    // button stays hidden and no offer is tracked.
    if (const auto multiplier = co_await Engine::WithCancellation(ChooseMultiplier(), WhileAlive())) {
        rewardAdBtn->SetRewardMultiplier(*multiplier);
        rewardAdBtn->Root().SetActive(true);
        Track(EventBuilder::Create(TrackingEventKey::ENDGAME_REWARD_SHOW, *multiplier));
    }
}

void WinPanel::OnBannerEvent(int star) {
    if (star < totalStar) {
        starObjs[star]->SetActive(true);
        starPSs[star]->Play();
        Sound::Controller::PlayOneShot(StarPlaces[star].sound);
    }
}

void WinPanel::OnShowReward() {
    rewardPool->SetUp(rewardPackages);
    Look::Bump(rewardPool->Root());
    isBusy = false;
    Messenger::Broadcast<EventKey::OnEndGameShow>();
}

Task<> WinPanel::CountUpFirstReward(int steps) {
    constexpr float TickVolume = 0.4f;
    const RewardSlot* first = rewardPackages.empty() ? nullptr : rewardPool->GetSlot(rewardPackages.front());
    // With no rewards, or no slot for the first one, there is nothing to count and the list stays
    // as it is.
    if (!first) {
        co_return;
    }
    const ScopeGuard busy = ScopeGuard::Raise(isBusy);
    const Ref<Engine::Label> text = first->valueText;
    Shaker shaker(Ref<Object>(text->Root()), CountUpShake);
    for (int step = 1; step < steps && text; ++step) {
        // An amount of 50 in 5 steps shows +10, +20, +30 and +40 here. The loop stops one step
        // short, and the `SetUp` after it puts the full amount in place.
        text->SetText(fmt::format("+{}", step * rewardPackages.front().value / steps));
        Sound::Controller::PlayOneShot("token1", TickVolume);
        shaker.Shake();
        co_await Delay(CountUpShake.seconds, Clock::Unscaled, WhileAlive());
    }
    rewardPool->SetUp(rewardPackages);
}

Task<> WinPanel::ClaimBonusReward(int multiplier) {
    if (isBusy) {
        co_return;
    }
    // Held for the whole advertisement, so neither a second tap nor Next gets in between.
    const ScopeGuard busy = ScopeGuard::Raise(isBusy);
    Track(EventBuilder::Create(TrackingEventKey::ENDGAME_REWARD_WATCHAD, multiplier));
    const auto* place =
        multiplier == 2 ? AdPlacementKey::MultiplyRewardEndGameX2 : AdPlacementKey::MultiplyRewardEndGameX3;
    // Without a completed advertisement the rewards keep their amounts and the button can be
    // tapped again. The panel may also have been destroyed during the wait, so this test comes
    // before its members are used.
    if (!co_await Service::Get<Service::AdService>().WatchRewardedAd(place) || IsDestroyed()) {
        co_return;
    }
    // Multiplying comes first, so that the larger amounts are the ones set as unclaimed. They stay
    // so until `GrantReward` clears them.
    Multiply(multiplier);
    Game::RewardHandler::SetUnclaimed(session.GameMode, rewardPackages);
    Track(EventBuilder::Create(TrackingEventKey::ENDGAME_REWARD_CLICK, multiplier));
    Sound::Controller::PlayOneShot(ClaimSound);
    rewardPool->Clear();
    rewardPool->SetUp(rewardPackages);
    Look::Bump(rewardPool->Root());
    // Another claim would multiply amounts that have already been multiplied.
    rewardAdBtn->SetInteract(false);
    OnBonusClaimed();
}

void WinPanel::Multiply(int multiplier) {
    for (Reward& reward : rewardPackages) {
        reward.value *= multiplier;
    }
}

void WinPanel::Next() {
    Leave("WinLevelNext", [this] {
        // What follows opens screens of its own while this one fades.
        willCloseOtherPanelWhenDeactive = false;
        Invoke(onNext);
    });
}

void WinPanel::Home() {
    Leave("HomeWin", [] { Game::Controller::LoadMenuScene().Forget(); });
}

void WinPanel::Leave(const std::string& trackedAs, Action next) {
    // A tap while the stars and rewards still come in is not kept for later: the player has not seen what it pays.
    if (isBusy || IsHiding()) {
        return;
    }
    // Stays up until the callback in `GrantReward` lowers it, so more taps on Next or Home start
    // no second payout.
    isBusy = true;
    OnLeaving();
    GrantReward(std::move(next)).Forget();
    if (isTracked && !trackedAs.empty()) {
        Messenger::Broadcast<EventKey::SendPlayTimeTracker>(trackedAs);
    }
}

Task<> WinPanel::GrantReward(Action next) {
    Sound::Controller::PlayOneShot(ClaimSound);
    const Task<> flight = rewardPool->Pay(rewardPackages);
    // Cleared before the wait for the flight: if the panel goes away during it, the paid rewards
    // are not left behind as unclaimed.
    Game::RewardHandler::ClearUnclaimed(session.GameMode);
    co_await Engine::WithCancellation(flight, WhileAlive());
    co_await OnRewarded();
    // The panel may be gone when this callback runs, hence the test of `self`; then `next` does
    // not run either. `isBusy` has to drop before `Close`, which does nothing while it is up.
    Game::Controller::ShowAdWithNotice([self = Ref(this), next] {
        if (self) {
            self->isBusy = false;
            self->Close();
            Invoke(next);
        }
    });
}

void WinPanel::Close() {
    if (!isBusy) {
        Panel::Close();
    }
}

void WinPanel::Deactive() {
    Panel::Deactive();
    Service::PlayerDataService::Save();
    // `Next` turns this off to spare the screens that `onNext` opens. `Home` leaves it alone, so
    // by default the other panels close too.
    if (willCloseOtherPanelWhenDeactive) {
        UI::PanelManager::Instance->CloseAll();
    }
}
