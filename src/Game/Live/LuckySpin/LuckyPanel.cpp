/*
 * The common part of a spin screen: it turns the reward table into prizes, offers one way to pay
 * for a turn and starts it. A lucky wheel ticket is used first, then a Ticket, then an advert. The
 * last two are first turned into a wheel ticket, so every turn passes through StartSpin, which
 * takes one and runs the derived class's Spin. That Spin is expected to call SetUpButton when it
 * is done, to offer the next turn.
 */
#include "Game/Live/LuckySpin/LuckyPanel.h"

#include "Game/Ads/AdPlacementKey.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Database/ItemTable.h"
#include "Game/Database/RewardTables.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Effects/Feedbacks.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Trackers/EventBuilder.h"
#include "Game/Trackers/TrackingEventKey.h"

namespace {
using DataManagement::EResource;

constexpr int MostAdSpins = 3;
constexpr auto ButtonName = "Spin";

bool Holds(EResource resource) {
    return PlayerSave().resourceData.Get(resource) > 0;
}

}  // namespace

// Has to run before SetUp and before any turn: it creates the holder that SetUpButton builds into
// and the effects that a turn plays.
void LuckyPanel::LayoutPayment(Object& card, Object& screen) {
    // Below the top bar of the screen underneath, which shows through the dimmer.
    const auto counters = Look::Row(screen).At(Anchor::Top, {0, -Counters::TopBarHeight - 45});
    for (const EResource resource : {EResource::Coin, EResource::Ticket, EResource::LuckyWheelTicket}) {
        Counters::Resource(counters, resource);
    }
    buttonHolder = Look::Box(card, Look::Size::Button);

    const auto sparkles = Look::Sparkles(card, 420);
    rewardFB = sparkles.Add<Engine::FeedbackSequence>();
    // The raw pointer relies on the sequence being a component of the same sparkles object.
    rewardFB->Add<Engine::FeedbackCall>([particles = &*sparkles] { particles->Play(); });
    rewardFB->Add<FeedbackAudioPlayer>("lucky_prize");
    rewardFB->Add<FeedbackMessengerEvent>(EventKey::OnVibrate);
}

void LuckyPanel::SetUp() {
    std::vector<Reward> rewards = SetUpReward();
    // Shuffled before they are placed, so the table's order does not decide the slots. If the
    // table has more rows than the wheel has slots, the shuffle also decides which prizes are on
    // offer.
    SetUpPrizes(ScriptExtension::Shuffle(rewards));
    SetUpButton();
    Show();
    EventBuilder::Create(TrackingEventKey::LuckySpinShow).Push();
}

std::vector<Reward> LuckyPanel::SetUpReward() {
    std::vector<Reward> rewards;
    for (const auto& [id, row] : Service::DatabaseService::LuckyWheelRewardTable().Dictionary) {
        const ItemEntity* item = Service::DatabaseService::ItemTable().GetItem(row.itemID);
        // A wrong item name stops the set-up at once instead of quietly leaving a prize out.
        if (!item) {
            Fail("The LuckyWheel table names the unknown item '{}'", row.itemID);
        }
        rewards.push_back({item, row.total});
    }
    return rewards;
}

void LuckyPanel::SetUpButton() {
    // At the limit no new button is built, and the last one stays as StartSpin left it, switched
    // off.
    if (spinAttempt >= MostAdSpins) {
        return;
    }
    // Replaced and not updated, because the next turn may need another kind of button.
    if (purchaseBtn) {
        purchaseBtn->Root().Destroy();
    }
    using ResourceButton = Game::PurchaseWithResourceButton;
    Game::PurchaseButton* button = nullptr;
    if (Holds(EResource::LuckyWheelTicket)) {
        // The price is 0 because StartSpin takes the wheel ticket itself; a price here would
        // charge for the turn twice.
        button = &ResourceButton::Build(*buttonHolder, ButtonName, EResource::LuckyWheelTicket, Look::Size::Button)
                      ->SetUp(0, [this](EResource) { StartSpin(); });
        static_cast<ResourceButton*>(button)->text->SetText("Spin!");
    } else if (Holds(EResource::Ticket)) {
        // One Ticket is enough to be offered this button, even if MoreSpinPrice asks for more. The
        // second callback covers that case with a notice.
        button = &ResourceButton::Build(*buttonHolder, ButtonName, EResource::Ticket, Look::Size::Button)
                      ->SetUp(
                          MoreSpinPrice(), [this](EResource) { SpinWithNewTicket(); },
                          [](EResource) { QuickNoticePopUp::Open("Not enough Ticket."); });
    } else {
        button = &Game::PurchaseWithAdButton::Build(*buttonHolder, ButtonName, AdPlacementKey::MoreSpin, "Free Spin",
                                                    Look::Size::Button)
                      ->SetUp(0, [this](EResource) {
                          // Counted before the turn starts, so the SetUpButton call at its end
                          // already sees the new number.
                          ++spinAttempt;
                          SpinWithNewTicket();
                          EventBuilder::Create(TrackingEventKey::LuckySpinMoreSpin).Push();
                      });
    }
    button->Show();
    purchaseBtn = button->Root().Require<UIHandler::UIButton>();
}

void LuckyPanel::SpinWithNewTicket() {
    // StartSpin takes this ticket straight away, so a started turn leaves the count where it was.
    Game::RewardHandler::Grant(EResource::LuckyWheelTicket, 1, false);
    StartSpin();
}

void LuckyPanel::StartSpin() {
    // isBusy is tested first, so a tap during a turn costs no ticket.
    if (isBusy || !Game::PurchaseHandler::Purchase(EResource::LuckyWheelTicket, 1)) {
        return;
    }
    Sound::Controller::PlayOneShot("lucky_start");
    // This button stays off for good; SetUpButton puts a fresh one in its place after the turn.
    purchaseBtn->SetInteract(false);
    Spin().Forget();
    EventBuilder::Create(TrackingEventKey::LuckySpinStart).Push();
}

// Uses no member of the panel, because a guard in Spin may call it while the screen is closing.
// The save follows the grant directly, so the prize is kept even if the game ends right after.
void LuckyPanel::Pay(const Reward& prize, Ref<Object> from) {
    Game::RewardHandler::GrantReward(prize, std::move(from));
    Service::PlayerDataService::Save();
}
