/*
 * Moves the season pass and the mission from one season to the next, and starts or ends the event.
 * The first two check on messenger events, the event once from OnStart. An ending season is first
 * paid through ShowSeasonEndReward, and only then are its tokens taken and its record replaced or
 * cleared, since the end screen still shows the old token count.
 */
#include "Game/Live/Passes/PassHandlers.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Economy/RewardPanel.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/Passes/Pass.h"
#include "Game/Live/Passes/PassAnnouncements.h"
#include "Game/Live/Passes/ScreenKeys.h"

using Game::GlobalProperty;
using Game::PurchaseHandler;

namespace {

// Places in the queue of pop-ups.
constexpr int SeasonEndOrder = 10;
constexpr int SeasonPassStartOrder = 10;
constexpr int SeasonMissionStartOrder = 5;
/// Lets the home screen open first, so that it does not cover the event's end.
constexpr float EventCheckSeconds = 0.5f;

/// Pays what the season owes and, if that is anything, shows its end screen and then the rewards.
template <class EndPanel, class... Args>
Task<> ShowSeasonEndReward(const Pass* pass, std::string address, bool queue, Args... args) {
    // Runs before the first wait, so the payout does not depend on a screen that may never load.
    // The list is kept here because a second call would find nothing left to claim.
    const std::vector<Reward> owed = pass->ClaimOwed();
    if (owed.empty()) {
        co_return;
    }
    const auto screen = co_await UI::PanelManager::CreateAsync<EndPanel>(address, queue, SeasonEndOrder);
    screen->SetUp(pass->Tokens(), args...);
    co_await screen->WaitForClose();
    // The inner wait ends when the panel is open, the outer one when the player closes it, so the
    // caller changes the record only after that.
    co_await (co_await RewardPanel::Open(Reward::SumByItem(owed)))->WaitForClose();
}

template <class StartPanel, class... Args>
Task<> ShowSeasonStart(std::string address, int order, Args... args) {
    (co_await UI::PanelManager::CreateAsync<StartPanel>(address, true, order))->SetUp(args...);
}

}  // namespace

void SeasonPassHandler::OnEnable() {
    Messenger::AddListener<EventKey::OnGameFinished>(this, [this](Game::LevelSession&, bool won, ELoseReason) {
        if (won) {
            Create();
        }
    });
    Messenger::AddListener<EventKey::OnHomeLoaded>(this, [this](int) { Create(); });
}

void SeasonPassHandler::OnDisable() {
    Messenger::RemoveListeners(this);
}

void SeasonPassHandler::Create() {
    // The level test includes the unlock level itself: with 20 configured, level 20 passes,
    // whereas the mission and the event first pass at 21.
    if (GlobalProperty::SeasonPassEnable() && GlobalProperty::CurrentMainLevel() >= UnlockLevel.GetInt() &&
        Pass::Season.record()) {
        CreateSeason().Forget();
    }
}

Task<> SeasonPassHandler::CreateSeason() {
    const Pass& pass = Pass::Season;
    const std::optional<Quarter> ending = Quarter::Running();
    if (isChanging || (ending && ending->season == Quarter::Of(TimeManager::Now()).season)) {
        co_return;
    }
    // The flag is static and stays up across the waits below, so a message that arrives while the
    // end screen is open finds it set and changes nothing.
    const ScopeGuard changing = ScopeGuard::Raise(isChanging);
    if (ending) {
        co_await ShowSeasonEndReward<SeasonPassEndPanel>(&pass, UI::Key::SeasonPassEndPanel, true, *ending);
        PurchaseHandler::Purchase(pass.token, pass.Tokens());
    }
    PurchaseHandler::Purchase(pass.vipToken, 1);
    PlayerSave().seasonPassData->CreateNewSeason(pass.table().freePass, pass.table().vipPass);
    pass.Save();
    // The quarter is read after the new record exists, so the start screen names the new season.
    // Nothing waits for this screen, so the change ends here.
    ShowSeasonStart<SeasonPassStartPanel>(UI::Key::SeasonPassStartPanel, SeasonPassStartOrder,
                                          Quarter::RunningOrPresent())
        .Forget();
}

void SeasonMissionHandler::OnEnable() {
    Messenger::AddListener<EventKey::OnEndGameShow>(this, &SeasonMissionHandler::Create);
    Messenger::AddListener<EventKey::OnHomeLoaded>(this, [this](int) { Create(); });
}

void SeasonMissionHandler::OnDisable() {
    Messenger::RemoveListeners(this);
}

void SeasonMissionHandler::Create() {
    if (GlobalProperty::SeasonMission_Enable() && GlobalProperty::CurrentMainLevel() > UnlockLevel.GetInt() &&
        Pass::Mission.record()) {
        CreateSeason().Forget();
    }
}

Task<> SeasonMissionHandler::CreateSeason() {
    const Pass& pass = Pass::Mission;
    if (isChanging || !PlayerSave().seasonMissionData->HasSeasonEnded()) {
        co_return;
    }
    const ScopeGuard changing = ScopeGuard::Raise(isChanging);
    co_await ShowSeasonEndReward<SeasonMissionEndPanel>(&pass, UI::Key::SeasonMissionEndPanel, true);
    PurchaseHandler::Purchase(pass.vipToken, 1);
    PlayerSave().resourceData.Set(pass.token, 0);
    PlayerSave().seasonMissionData->CreateNewSeason();
    pass.Save();
    ShowSeasonStart<SeasonMissionStartPanel>(UI::Key::SeasonMissionStartPanel, SeasonMissionStartOrder).Forget();
}

bool EventPassHandler::IsIntroduced() {
    return PlayerSave().propertyData.GetInt(TutorialProperty) != 0;
}

Task<> EventPassHandler::FollowSwitch() {
    if (GlobalProperty::CurrentMainLevel() <= UnlockLevel.GetInt()) {
        co_return;
    }
    co_await Delay(EventCheckSeconds, WhileAlive());
    const bool isRunning = PlayerSave().eventPassData.IsActivated();
    // Only a mismatch acts: switch on with no season starts one, switch off with a season running
    // ends it, and the other two cases leave the record alone.
    if (GlobalProperty::EventPassEnable() && !isRunning) {
        CreateSeason();
    } else if (!GlobalProperty::EventPassEnable() && isRunning) {
        co_await EndEvent();
    }
}

void EventPassHandler::CreateSeason() {
    const Pass& pass = Pass::Event;
    PurchaseHandler::Purchase(pass.vipToken, 1);
    PlayerSave().eventPassData.CreateNewSeason(pass.table().freePass, pass.table().vipPass);
    pass.Save();
    Log::Info("CREATE EVENT SEASON");
}

Task<> EventPassHandler::EndEvent() {
    const Pass& pass = Pass::Event;
    // If this is cut short at a screen, the season still counts as running, so the next home load
    // comes here again, finds nothing owed and goes straight on to clear it.
    co_await ShowSeasonEndReward<EventPassEndPanel>(&pass, UI::Key::EventPassEndPanel, false);
    PurchaseHandler::Purchase(pass.token, pass.Tokens());
    PlayerSave().eventPassData.ClearSeason();
    pass.Save();
}
