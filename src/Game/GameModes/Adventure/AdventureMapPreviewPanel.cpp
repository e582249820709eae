/*
 * Offers the player's next area for a price and reports the answer once. OfferNextArea opens the
 * panel with a callback, SetUp fills in what Layout has built, and AddPayments adds a button for
 * each price from PricesOf. Paying ends in OnPurchased and closing in Close; both go through
 * Answer, which hides the panel and runs the callback.
 */
#include "Game/GameModes/Adventure/AdventureMapPreviewPanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/CoinOfferPanel.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"
#include "Game/GameModes/Adventure/AreaSketch.h"
#include "Game/GameModes/Adventure/ScreenKeys.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/Rounds.h"

using DataManagement::EResource;
using Game::Controller;
using Game::EGameMode;
using namespace Game::Adventure;

Task<> AdventureMapPreviewPanel::OfferNextArea(Action onDeclined) {
    // Covers each early way out, including an exception while the panel opens. Once the panel is
    // open the guard is dismissed, and the callback given to it takes over the duty of running
    // onDeclined.
    ScopeGuard decline(onDeclined);
    const Game::LevelSession session = Controller::GetCurrentSession(EGameMode::Adventure);
    // Level counts from 0, so with 10 levels in total a session at level 10 has none left.
    if (session.Level >= Game::Rounds::TotalLevels(EGameMode::Adventure)) {
        co_return;
    }
    co_await UI::PanelManager::Open<AdventureMapPreviewPanel>(
        UI::Key::AdventureMapPreviewPanel, session.World, session.Level, [session, onDeclined](bool plays) {
            plays ? Controller::StartLevel(EGameMode::Adventure, session).Forget() : Invoke(onDeclined);
        });
    decline.Dismiss();
}

void AdventureMapPreviewPanel::SetUp(int world, int level, std::function<void(bool)> answered) {
    onAction = std::move(answered);
    worldText->SetText(WorldAt(world).title);
    areaText->SetText(AreaName(level));
    scenery->sprite = GroundOf(world);
    const LevelEntity::RoomData room = Game::Rounds::Room({.GameMode = EGameMode::Adventure, .CurrentLevel = level}, 0);
    SketchArea(*previewImg, *Assets::Load<Game::Level::AdventureLevelMapSO>(Game::Level::LevelMapSO::Address(room.map)),
               world);
    AddPayments(world);
    Show();
}

namespace {

/// What an area costs when its configured prices do not read.
constexpr auto FreeEntry = "Free,0";
// Each entry becomes a button of its own, so the player gives one ticket or watches one ad, not
// both.
constexpr auto PaidEntry = "Ticket,1;Ad,1";

}  // namespace

std::vector<std::pair<EPaymentMethod, int>> AdventureMapPreviewPanel::PricesOf(int world) {
    const ConfigValue prices = world == 0 ? ConfigValue("Adventure_FreePaymentMethods", FreeEntry)
                                          : ConfigValue("Adventure_PaymentMethods", PaidEntry);
    // Each price at least 0, in something that a button takes.
    const auto reads = [](std::string_view text) {
        // A text that cannot be parsed must count as unusable and not throw out of the check. Free
        // is let through separately because AddPayments gives it a plain button instead of a
        // purchase button.
        try {
            return std::ranges::all_of(Game::Utility::GetPayments(text), [](const auto& payment) {
                return payment.second >= 0 &&
                       (payment.first == EPaymentMethod::Free || Game::PurchaseButton::Pays(payment.first));
            });
        } catch (const std::exception&) {
            return false;
        }
    };
    try {
        return Game::Utility::GetPayments(prices.GetUsableString(reads));
    } catch (const std::exception& error) {
        Log::Info("{}: {}, so the area takes its usual price", prices.key, error.what());
        // The built-in defaults must parse, since an exception thrown here is no longer caught.
        return Game::Utility::GetPayments(prices.defaultValue);
    }
}

void AdventureMapPreviewPanel::AddPayments(int world) {
    for (const auto& [method, amount] : PricesOf(world)) {
        if (method == EPaymentMethod::Free) {
            // Nothing is charged, so the click goes straight to OnPurchased.
            Look::PriceButton(buttons->Root(), "Play", "icons/play", "Play")
                .Pulsing()
                .OnClick(this, &AdventureMapPreviewPanel::OnPurchased);
        } else {
            buttons->Add(method, amount, [this](EResource) { OnPurchased(); }, OnFailed);
        }
    }
}

void AdventureMapPreviewPanel::OnPurchased() {
    // Saved before the answer, because the answer starts the level.
    PlayerSave().resourceData.Save();
    Answer(true);
}

// The panel stays open in every case, so the player can try again or choose another payment.
// Resources not named here get no offer.
void AdventureMapPreviewPanel::OnFailed(EResource resource) {
    if (resource == EResource::Coin) {
        CoinOfferPanel::OpenOfferOrShop();
    } else if (resource == EResource::Gem || resource == EResource::Ticket) {
        ShopPanel::OpenWithNotice(resource).Forget();
    }
}

void AdventureMapPreviewPanel::Answer(bool plays) {
    if (!IsHiding()) {
        // The base class is named on purpose: this class's own Close calls Answer(false) and would
        // lead straight back here. Hiding first makes IsHiding turn away a second answer, and the
        // callback then runs with the panel already closing.
        Panel::Close();
        Invoke(onAction, plays);
    }
}

void AdventureMapPreviewPanel::Layout() {
    const auto card = Look::PopUp(*this, "", {.ribbon = Look::Tone::Teal, .headroom = Counters::TopBarHeight});
    Counters::TopBar(card.screen);
    worldText = card.title;
    areaText = Look::Label(card, "", Look::Text::CardHeading);
    scenery = Look::Picture(card, {}, {Look::Size::Content, 560});
    scenery->borderScale = 0.35f;
    // SketchArea scales its drawing to this box, so its size limits how large the area appears.
    previewImg = Look::Box(scenery->Root(), {620, 430});
    Look::Paragraph(card, "Uncover the key on each board before the time runs out!");
    buttons = Game::PaymentRow::Build(card, "adventure_entry");
}
