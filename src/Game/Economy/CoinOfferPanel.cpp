/*
 * Offers a player who is short of coins a reward for one advertisement, or leads past buyers to
 * the shop. OpenOfferOrShop picks the screen and passes the reward on to SetUp, which fills the
 * label and payment row that Layout made. The row's callbacks lead to Next, which grants the
 * reward and closes, or to Declide, which grants nothing.
 */
#include "Game/Economy/CoinOfferPanel.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/ScreenKeys.h"
#include "Game/Economy/ShopPanel.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"

using DataManagement::EResource;

void CoinOfferPanel::OpenOfferOrShop() {
    if (PlayerSave().progressData.TotalPurchase() > 0) {
        ShopPanel::OpenWithNotice(EResource::Coin).Forget();
        return;
    }
    UI::PanelManager::Open<CoinOfferPanel>(UI::Key::CoinOfferPanel,
                                           Reward::Of(EResource::Coin, ConfigValue("CoinOfferReward").GetUsableInt(0)))
        .Forget();
}

// Needs Layout to have run, since it writes to rewardText and payments.
void CoinOfferPanel::SetUp(Reward offer) {
    rewardPackage = std::move(offer);
    rewardText->SetText(fmt::format("+{}", rewardPackage.value));
    payments->Add(EResource::AdToken, 1, [this](EResource) { Next().Forget(); }, [this](EResource) { Declide(); });
    Show();
}

void CoinOfferPanel::Layout() {
    const auto card = Look::PopUp(*this, "Free Coins", {.ribbon = Look::Tone::Orange, .closable = false});
    Counters::TopBar(card.screen, Counters::Plus::None);
    const auto well = Look::Well(card, {Look::Size::Content, 440});
    well.Root().clipsChildren = true;
    Look::Rays(well, 760, Look::Colors::White.WithAlpha(0.6f)).At({0, 50});
    const Look::Node pile = Look::Box(well).At({0, 60});
    Look::Icon(pile, "icons/coin", 170).At({-130, -34}).Rotated(14);
    Look::Icon(pile, "icons/coin", 170).At({130, -34}).Rotated(-14);
    Look::Icon(pile, "icons/coin", 250);
    // Next passes this pile on as the place from which the coins fly.
    rewardIconTransform = pile;
    rewardText = Look::Label(well, "", Look::Text::Title, {500, 110}).At({0, -140});
    Look::Paragraph(card, "Short of coins? Watch a video for more!", 1);
    payments = Game::PaymentRow::Build(card, "coin_offer", Look::Size::Button);
    Look::TextButton(card, "Decline", "No, thanks").OnClick(this, &CoinOfferPanel::Declide);
}

// While isBusy is set, Close does nothing and the panel stays under the flying coins, so it must
// be cleared before the last line can close. The save and the tracker message come before the
// wait, and so do not depend on the flight ending.
Task<> CoinOfferPanel::Next() {
    isBusy = true;
    const Task<> flight = Game::RewardHandler::GrantRewardAsync(rewardPackage, rewardIconTransform);
    PlayerSave().resourceData.Save();
    Sound::Controller::PlayOneShot("reward");
    Messenger::Broadcast<EventKey::SendReplayOfferCoinTracker>("Reward");
    co_await Engine::WithCancellation(flight, WhileAlive());
    isBusy = false;
    Close();
}

void CoinOfferPanel::Declide() {
    Close();
    Messenger::Broadcast<EventKey::SendReplayOfferCoinTracker>("Close");
}

void CoinOfferPanel::Close() {
    if (!isBusy) {
        Panel::Close();
    }
}

void CoinOfferPanel::Deactive() {
    Panel::Deactive();
    PlayerSave().Save();
}
