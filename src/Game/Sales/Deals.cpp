/*
 * Decides when timed deals are created and when sale screens are queued. FlashSaleStartHandler
 * reacts to the home screen loading: it waits for the store, creates a hot deal if one is due,
 * then queues the app-open and home sales. Level creation can also start a hot deal or, through
 * FlashSaleDistributor, a flash sale. Tunables supply the limits, and queued screens are dropped
 * if the level session changes before their turn.
 */
#include "Game/Sales/Deals.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Sales/SalePanels.h"
#include "Game/Sales/Sales.h"
#include "Game/Sales/ScreenKeys.h"
#include "Game/Store/IAPService.h"
#include "Platform/Host.h"
#include "Platform/Text.h"

namespace {
using DataManagement::ESaleType;
using Game::GlobalProperty;

constexpr auto LastHotDealPreference = "LastCreateHotDeal";
constexpr float StorePatienceSeconds = 3;
// Places in the queue of pop-ups.
constexpr int EventPackOrder = 7;
constexpr int AppOpenSaleOrder = 8;
constexpr int HomeSaleOrder = 9;

int Tuned(const char* key) {
    return ConfigValue(key).GetInt();
}
int Tickets() {
    return PlayerSave().resourceData.Get(DataManagement::EResource::Ticket);
}
bool IsStoreReady() {
    return Service::IAPService::Default().IsInitialized();
}

void CreateHotDealIfDue() {
    const int level = GlobalProperty::CurrentMainLevel();
    const bool isTriggered =
        std::ranges::any_of(Split(ConfigValue("HotDealTriggerLevels").GetString(), ';'),
                            [level](const std::string& won) { return ParseInt(won) == level - 1; });
    // The stored level keeps a second deal from being made on the same level, as this runs both on
    // loading home and on creating a level. Only players without a purchase qualify.
    if (isTriggered && level != Platform::Prefs().GetInt(LastHotDealPreference, -1) &&
        Tickets() < Tuned("HotDealTicketLimit") && PlayerSave().progressData.TotalPurchase() == 0) {
        Platform::Prefs().SetInt(LastHotDealPreference, level);
        PlayerSave().saleData.CreateDeal(ESaleType::HotDeal, ESaleID::HotDealList1, Tuned("HotDealDuration"));
    }
}

void CreateFlashSaleIfDue() {
    const int level = GlobalProperty::CurrentMainLevel();
    const int purchases = PlayerSave().progressData.TotalPurchase();
    // Players without a purchase follow the first set of tunables and those with exactly one the
    // second; from two purchases on there is no flash sale.
    const bool isTargeted = purchases == 0
                                ? level >= Tuned("FlashSaleStartLevel") && level != Tuned("FlashSaleExcludeLevel")
                                : purchases == 1 && level >= Tuned("FlashSale2StartLevel");
    if (!isTargeted || PlayerSave().progressData.totalWinOfDay < Tuned("FlashSaleTriggerWinCount") ||
        PlayerSave().saleData.GetDealOfType(ESaleType::FlashSale)) {
        return;
    }
    // An ID that does not parse creates no deal.
    if (const auto saleID =
            ParseEnum<ESaleID>(ConfigValue(purchases == 0 ? "FlashSaleID" : "FlashSale2ID").GetString())) {
        PlayerSave().saleData.CreateDeal(ESaleType::FlashSale, *saleID, Tuned("FlashSaleDuration"));
    }
}

/// One whose turn comes after the player has left for a level is dropped.
Task<> QueueSale(std::string address, int order) {
    // Remembered before the wait and compared after it, since the panel may be created much later
    // than it was asked for.
    const auto session = Game::Controller::Instance->CurrentLevelSession;
    const auto panel = co_await UI::PanelManager::CreateAsync<HomeSalePanel>(address, true, order);
    if (Game::Controller::Instance->CurrentLevelSession == session) {
        panel->SetUp();
    } else {
        panel->Destroy();
    }
}

/// The remote configuration names the packs, so one that is no sale screen is passed over.
Task<> QueueEventPack(std::string name) {
    try {
        // Awaited inside the try block, because a failure in the task would otherwise pass this
        // handler by. Nobody awaits the outer task, so the failure is logged here.
        co_await QueueSale(fmt::format("UI/{}.prefab", name), EventPackOrder);
    } catch (const std::exception& failure) {
        Log::Info("NO PACK {}: {}", name, failure.what());
    }
}

void QueueAppOpenSales() {
    for (const std::string& name : Split(ConfigValue("AppOpenSalePackages").GetString(), ';')) {
        if (!name.empty()) {
            // The task takes its own copy of the name, as it can outlive the list this loop runs
            // over.
            QueueEventPack(name).Forget();
        }
    }
    QueueSale(UI::Key::AppOpenSalePanel, AppOpenSaleOrder).Forget();
}

}  // namespace

void FlashSaleStartHandler::OnCreate() {
    // A player still on the first level is treated as having had the app-open sale. A flag that is
    // already set stays set.
    IsAppOpenSaleActivated = IsAppOpenSaleActivated || GlobalProperty::CurrentMainLevel() <= 1;
    Messenger::AddListener<EventKey::OnHomeLoaded>(this, &FlashSaleStartHandler::OnHomeLoaded);
    Messenger::AddListener<EventKey::OnLevelCreated>(this, [](Game::LevelSession&) { CreateHotDealIfDue(); });
    Messenger::AddListener<EventKey::OnFlashSalePopUpCreated>(this, &FlashSaleStartHandler::OpenHomeSale);
}

Task<> FlashSaleStartHandler::OnHomeLoaded(int /*loadCount*/) {
    const auto session = Game::Controller::Instance->CurrentLevelSession;
    // Ends as soon as the store is ready, or after 3 seconds at the latest.
    co_await WaitUntil([end = Time::Now() + StorePatienceSeconds] { return IsStoreReady() || Time::HasReached(end); },
                       WhileEnabled());
    if (!IsStoreReady() || Game::Controller::Instance->CurrentLevelSession != session) {
        co_return;
    }
    CreateHotDealIfDue();
    Log::Info("SHOW sale on app open");
    // The exchange comes first, so the flag is spent on the first load that gets this far, even if
    // sales have not begun.
    if (!std::exchange(IsAppOpenSaleActivated, true) && Sales::HaveBegun()) {
        QueueAppOpenSales();
    }
    if (IsHomeSaleDue()) {
        OpenHomeSale();
    }
    // Counted after the check, so the first completed load is number 0. Loads that returned early
    // are not counted.
    ++StartCount;
}

bool FlashSaleStartHandler::IsHomeSaleDue() const {
    const int every = Tuned("HomeSaleEveryNthLoad");
    // With 3, loads 0, 3 and 6 have their turn. Zero is handled apart to avoid dividing by it, and
    // leaves only load 0.
    const bool isItsTurn = (every == 0 ? StartCount : StartCount % every) == 0;
    // Having few tickets replaces the turn but not the cool-down, which applies either way.
    return Sales::HaveBegun() && Time::Now() - LastHomeSaleCreate >= Tuned("HomeSaleCoolDown") &&
           (Tickets() < Tuned("HomeSaleTicketLimit") || isItsTurn);
}

void FlashSaleStartHandler::OpenHomeSale() {
    // The cool-down runs from the request, not from when the panel appears. A flash sale pop-up
    // event also comes here, without the due check.
    LastHomeSaleCreate = Time::Now();
    QueueSale(UI::Key::HomeSalePanel, HomeSaleOrder).Forget();
}

void FlashSaleDistributor::OnCreate() {
    // Runs for every level created, and relies on CreateFlashSaleIfDue to refuse when a sale
    // exists or the day's wins are too few.
    Messenger::AddListener<EventKey::OnLevelCreated>(this, [](Game::LevelSession&) { CreateFlashSaleIfDue(); });
}
