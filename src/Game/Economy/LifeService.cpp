/*
 * Counts lives and gives them back with time. The number of lives is in the resource data, and a
 * saved moment, the refill clock, says from when the next is counted, so time away from the game
 * counts too. A loop runs UpdateGenerateTime each second: Check pays what has been earned, and the
 * views are told the seconds left. Full lives clear the clock and stop the loop; a drop below the
 * maximum reaches OnResourceUpdated, which starts both again.
 */
#include "Game/Economy/LifeService.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/LifeViews.h"
#include "Game/Economy/MoreLifePanel.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Flow/Controller.h"

namespace {

using DataManagement::EResource;

const ConfigValue MaxLifeConfig("MaxLife", "5");
const ConfigValue GenerateTimeConfig("LifeGenerateTime", "60");

/// The moment from which the next life is counted; zero while lives are full.
DateTime RefillClock() {
    return PlayerSave().lifeData.lastUpdated;
}

void SetRefillClock(DateTime moment) {
    PlayerSave().lifeData.lastUpdated = moment;
    PlayerSave().lifeData.Save();
}

double SecondsWaited() {
    return (TimeManager::Now() - RefillClock()).TotalSeconds();
}

}  // namespace

int LifeService::Life() {
    return PlayerSave().resourceData.Get(EResource::Life);
}

bool LifeService::HasUnlimitLife() {
    return PlayerSave().subscriptionData.IsScriptionActivated(DataManagement::ESubscription::UnlimitLife);
}

// With 60 seconds a life and 12.7 waited, 48 are left.
int LifeService::GetGenerateTimeLeft() const {
    return static_cast<int>(std::max(0.0, generateTime - std::trunc(SecondsWaited())));
}

bool LifeService::HasLife(std::function<void(bool)> onAction, bool showOffer) {
    const bool hasLife = HasUnlimitLife() || Life() >= 1;
    if (!hasLife && showOffer) {

        // Inside a level the offer waits for OnHomeLoaded; at home this also clears an offer still
        // waiting.
        showOfferOnNextHomeLoad = Game::Controller::IsGameLoaded();
        if (!showOfferOnNextHomeLoad) {
            MoreLifePanel::Open().Forget();
        }
    }
    Invoke(onAction, hasLife);
    return hasLife;
}

// onAction runs before the life is taken, so it still sees the old balance.
void LifeService::UseLife(std::function<void(bool)> onAction, bool showOffer) {
    if (HasLife(std::move(onAction), showOffer)) {
        ConsumeLife(1);
    }
}

void LifeService::ConsumeLife(int total) {
    if (HasUnlimitLife()) {
        return;
    }
    Game::PurchaseHandler::Purchase(EResource::Life, total);
    PlayerSave().resourceData.Save();
}

void LifeService::AddLife(int total) {
    Game::RewardHandler::Grant(EResource::Life, total, true);
}

bool LifeService::Check() {
    if (Life() >= maxLife) {
        OnLifeFull();
        return false;
    }
    if (RefillClock().IsZero()) {
        RestartClock();
    }
    const double periods = generateTime > 0 ? std::trunc(SecondsWaited() / generateTime) : 0;
    if (periods > 0) {
        // Whole periods only: 150 seconds at 60 a life earn 2, and the clock moves by 120, so the
        // other 30 count towards the next. It moves before AddLife because filling the lives
        // clears it through OnResourceUpdated, and a later move would set it again.
        SetRefillClock(RefillClock().AddSeconds(periods * generateTime));
        AddLife(static_cast<int>(std::min<double>(periods, maxLife - Life())));
    }
    return true;
}

Task<> LifeService::OnStarted() {
    generateTime = GenerateTimeConfig.GetUsableInt(1);
    maxLife = MaxLifeConfig.GetUsableInt(1, ConfigValue::MostCount);
    // No lives and no clock means a new player, since one who has spent them all has a clock
    // running.
    if (const bool isFirstRun = Life() == 0 && RefillClock().IsZero(); isFirstRun) {
        Game::RewardHandler::Grant(EResource::Life, maxLife, false);
    }
    UpdateGenerateTime();
    StartLoop();
    PlayerSave().resourceData.onUpdated.Add(this, &LifeService::OnResourceUpdated);
    LifeGenerateTimeView::onViewCreated.Add(this, [this](LifeGenerateTimeView&) { UpdateGenerateTime(); });
    Messenger::AddListener<EventKey::OnHomeLoaded>(this, &LifeService::OnHomeLoaded, Messenger::Permanent);
    co_return;
}

Task<> LifeService::OnDestroyed() {
    if (Service::PlayerDataService::IsReady()) {
        PlayerSave().resourceData.onUpdated.RemoveAll(this);
    }
    // onViewCreated is static and can outlive this service, so a listener left in it could be
    // called on a dead object.
    LifeGenerateTimeView::onViewCreated.RemoveAll(this);
    Messenger::RemoveListeners(this);
    showOfferOnNextHomeLoad = false;
    loop.Stop();
    return {};
}

void LifeService::UpdateGenerateTime() {
    // Check also answers true when it has just filled the lives, hence the second test.
    if (Check() && Life() < maxLife) {
        Messenger::Broadcast<EventKey::OnLifeGenerateTimeUpdated>(GetGenerateTimeLeft());
    }
}

void LifeService::RestartClock() {
    SetRefillClock(TimeManager::Now());
    StartLoop();
}

void LifeService::StartLoop() {
    loop.Repeat(1, [this] { UpdateGenerateTime(); }, Clock::Unscaled);
}

void LifeService::OnLifeFull() {
    SetRefillClock({});
    loop.Stop();
    Messenger::Broadcast<EventKey::OnLifeFull>();
}

void LifeService::OnResourceUpdated(EResource type, int value, int /*previousValue*/) {
    // A clock that is running keeps its progress when another life is spent.
    if (type == EResource::Life && (value >= maxLife || RefillClock().IsZero())) {
        UpdateGenerateTime();
    }
}

void LifeService::OnHomeLoaded(int /*loadCount*/) {
    if (std::exchange(showOfferOnNextHomeLoad, false)) {
        MoreLifePanel::Open().Forget();
    }
}
