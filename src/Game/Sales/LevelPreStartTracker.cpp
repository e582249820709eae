/*
 * Puts screens between a level's pre-start message and its round. The handler gives the message's
 * package a task that runs them in turn: at sub-level 0 of the main mode a sale or else the stage
 * banner, then a notice if the round is hard. An ad notice moves availableTime ahead, which holds
 * back the sale and the banner but not the hard-round notice.
 */
#include "Game/Sales/LevelPreStartTracker.h"

#include "Game/Ads/ForceAdNoticePanel.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Sales/SalePackBanner.h"
#include "Game/Screens/Level/PreLevelPanels.h"
#include "Game/Screens/Level/RoundNotices.h"
#include "Game/Screens/Level/ScreenKeys.h"
#include "Game/Store/IAPService.h"

namespace {
using UI::PanelManager;

constexpr auto SlotName = "StartInGame";
constexpr float NoticeSeconds = 1.7f;
constexpr float SaleLockedSeconds = 3;
constexpr float SaleSeconds = 8;

/// Ends sooner when the player closes it.
Task<> ShowFor(Ref<UI::Panel> panel, float seconds, CancellationToken token) {
    const auto isGone = [panel] { return !panel || panel->IsHiding(); };
    co_await WaitUntil([isGone, end = Time::Now() + seconds] { return isGone() || Time::HasReached(end); }, token);
    if (!isGone()) {
        panel->Close();
    }
}

// True for a running flash deal as long as neither of the two flash-sale lists is among the
// player's recorded sales.
bool HasUnseenFlashSale() {
    const DataManagement::SaleData& record = PlayerSave().saleData;
    const DataManagement::TimedDeal* deal = record.GetDealOfType(DataManagement::ESaleType::FlashSale);
    return deal && !deal->IsExpired() && !record.sales.ContainsSale(ESaleID::FlashSaleList1) &&
           !record.sales.ContainsSale(ESaleID::FlashSaleList2);
}

bool HasSale() {
    if (!Service::IAPService::Default().IsInitialized()) {
        return false;
    }
    // This answers before the slot is consulted, so an unseen flash deal brings up the sale screen
    // whatever the slot holds.
    if (HasUnseenFlashSale()) {
        return true;
    }
    const SaleConfig* config = SalePlan::Shared().slots.at(SlotName).FirstValid();
    // A valid entry with the id None means no sale, and the stage banner shows instead.
    return config && config->saleID != ESaleID::None;
}

}  // namespace

void LevelPreStartTracker::OnCreate() {
    Messenger::AddListener<EventKey::OnLevelPreStart>(
        this, [this](Game::PreStartPackage& package) { package.SetTask(PreStart(package.levelSession)); });
    PanelManager::onPanelShown.Add(this, [this](UI::Panel& panel) {
        if (dynamic_cast<ForceAdNoticePanel*>(&panel)) {
            availableTime = Time::Now() + ConfigValue("StartSaleCoolDownAfterAdNotice").GetInt();
        }
    });
}

Task<> LevelPreStartTracker::PreStart(Game::LevelSession session) {
    // A standard exception is reported and goes no further, so the task still completes and the
    // round can start.
    try {
        if (session.GameMode == Game::GlobalProperty::MainMode && session.SubLevel == 0 &&
            Time::Now() >= availableTime) {
            co_await ShowSaleOrBanner(session);
        }
        if (Game::Rounds::Room(session, session.SubLevel).difficulty > 0) {
            co_await ShowFor(co_await PanelManager::Open<ExtremeLevelPanel>(UI::Key::ExtremeLevelPanel), NoticeSeconds,
                             WhileAlive());
        }
    } catch (const std::exception& failure) {
        Engine::Errors::Report(fmt::format("The round starts without its offer: {}", failure.what()));
    }
}

Task<> LevelPreStartTracker::ShowSaleOrBanner(Game::LevelSession session) {
    if (HasSale()) {
        co_await ShowSale(session);
    } else {
        co_await ShowFor(co_await PanelManager::Open<StageBanner>(UI::Key::StageBanner, session), NoticeSeconds,
                         WhileAlive());
    }
}

Task<> LevelPreStartTracker::ShowSale(Game::LevelSession session) {
    const auto panel = co_await PanelManager::CreateAsync<StartGameSalePanel>(UI::Key::StartGameSalePanel);
    const auto pack = SalePackBanner::Build(*panel->saleHolder, SlotName);
    pack->onPurchaseComplete.Add(panel.Get(), [sold = Ref(pack.Root())] { sold->SetActive(false); });
    // If the slot runs out of sales while the panel is open, the panel closes and the wait below
    // ends.
    pack->onDismissed.Add(panel.Get(), &UI::Panel::Close);
    panel->SetUp(session);
    Game::GlobalProperty::StartStage_Sale_LastShowTime = static_cast<float>(Time::Now());
    Timer unlocking(*panel);
    unlocking.Start(SaleLockedSeconds, [panel] { panel->ActiveClose(); });

    // A player who has begun to buy is not hurried: the screen then stays until it is closed.
    bool isBuying = false;
    // The purchase event is static and its callback refers to the local isBuying, so the
    // subscription is tied to an object that dies with this coroutine. Being declared after
    // isBuying, it is destroyed first.
    Engine::Lifetime listener;
    Service::IAPService::onPurchaseStarted.Add(&listener, [&isBuying](const std::string&) { isBuying = true; });
    const double end = Time::Now() + SaleSeconds;
    // Any purchase started in the store sets isBuying and nothing clears it, so from then on the
    // time limit no longer counts.
    co_await WaitUntil([&] { return !panel || panel->IsHiding() || (!isBuying && Time::HasReached(end)); },
                       WhileAlive());
    if (panel && !panel->IsHiding()) {
        panel->Close();
    }
    availableTime += ConfigValue("StartSaleCoolDown").GetInt();
}
