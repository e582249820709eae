/*
 * Runs rewards from text to balance: entries are parsed, granted to the player's save, flown as
 * tokens to a currency counter, listed in slots and spent on a purchase button. The shared fixture
 * supplies a screen under the panel root, and most tests put a coin counter on it first, because
 * whether a counter can be found decides between a token flight and immediate payment. Results are
 * checked through the live balance, the stored save, callbacks and the texts on screen.
 */
#include "Game/Economy/Counters.h"
#include "Game/Economy/PurchaseButton.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "support/SaveStage.h"
#include "support/Saves.h"

namespace {

using DataManagement::EResource;
using Game::RewardHandler;
using testing::ElementsAre;

class Rewards : public SaveStage {
protected:
    Ref<CurrencyView> AddCounter(Vec2 at = {0, 700}) {
        Ref<CurrencyView> view;
        Scenes::Build(screen, "Holder", [&](Object& root) { view = Counters::Resource(root, EResource::Coin).At(at); });
        driver.Frames();
        return view;
    }

    // Two frames pass first, so that texts changed just before the call are laid out and drawn by
    // the time they are collected.
    std::vector<std::string> Texts() {
        driver.Frames(2);
        std::vector<std::string> texts;
        for (const Drive::SeenText& seen : driver.Texts()) {
            texts.push_back(seen.text);
        }
        return texts;
    }

    Object& screen = UI::PanelManager::Instance->Root().AddChild("Screen").Stretch();
};

TEST_F(Rewards, AListSkipsItsEmptyAndBadEntries) {
    // Empty entries, an unknown name, a missing amount and an amount that is no number are each
    // dropped without spoiling their neighbours. A surplus fifth field does not cost the Ticket
    // entry its place.
    const auto rewards = RewardHandler::GetRewards("Coin,5;;Nothing,1;Gem;Gem,x;Ticket,2,HighLight,Best,more;");
    ASSERT_EQ(rewards.size(), 2);
    EXPECT_EQ(rewards[0].ToEntry(), "Coin,5");
    EXPECT_EQ(std::tie(rewards[1].value, rewards[1].stat, rewards[1].description), std::tuple(2, "HighLight", "Best"));
    EXPECT_TRUE(RewardHandler::GetRewards("").empty());
}

TEST_F(Rewards, WithoutACounterOrAnAmountTheyArePaidAtOnce) {
    AddCounter();
    const ItemEntity skin{.id = "Bolt7"};
    int finished = 0;
    // The counter shows coins, so the ticket and the skin have nowhere to fly, and zero coins have
    // nothing to fly with. False means no flight began, yet the callback still runs once per
    // reward, here three times.
    EXPECT_FALSE(
        RewardHandler::GrantRewards({Reward::Of(EResource::Ticket, 3), Reward::Of(EResource::Coin, 0), {&skin, 1}},
                                    screen, {}, {}, [&] { ++finished; }));
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(Balance(EResource::Ticket), 3);
    EXPECT_TRUE(PlayerSave().inventoryData.GetItem("Bolt7"));
}

TEST_F(Rewards, TokensAddUpToExactlyTheReward) {
    AddCounter();
    std::map<int, int> shares;
    // Counts balance updates by their size, so {2, 19} means nineteen updates of 2.
    PlayerSave().resourceData.onUpdated.Add([&](EResource, int value, int previous) { ++shares[value - previous]; });
    // Shares are whole numbers and the last ones absorb the rounding. 45 over twenty tokens is 19
    // x 2 + 7, and 50 is 16 x 3 + 2, which leaves three tokens with nothing.
    const std::pair<int, std::map<int, int>> cases[] = {
        {5, {{1, 5}}}, {45, {{2, 19}, {7, 1}}}, {50, {{3, 16}, {2, 1}, {0, 3}}}};
    for (const auto& [amount, expected] : cases) {
        shares.clear();
        Await(RewardHandler::GrantRewardAsync(Reward::Of(EResource::Coin, amount), screen));
        EXPECT_EQ(shares, expected);
    }
    // The three grants make 5 + 45 + 50 = 100, and their gains are merged into one floating text.
    EXPECT_THAT(Texts(), ElementsAre("100", "+100"));
}

TEST_F(Rewards, AFlightThatIsCutShortPaysOnceAndIsSavedWholeThroughout) {
    const std::function<void(CurrencyView&)> accidents[] = {
        [](CurrencyView& counter) { counter.Root().Destroy(); },
        [](CurrencyView&) { Game::Pool::GameObjectSpawner::Instance->ClearAll(); },
        [](CurrencyView&) { Game::Pool::GameObjectSpawner::Instance->Destroy(true); },
    };
    for (const auto& accident : accidents) {
        // The cut falls before the first frame, just after the start and well into the flight,
        // since each stage leaves a different set of tokens unfinished.
        for (const int frames : {0, 1, 2, 20, 60}) {
            PlayerSave().resourceData.Set(EResource::Coin, 0);
            const Ref<CurrencyView> counter = AddCounter();
            int finished = 0;
            ASSERT_TRUE(
                RewardHandler::GrantReward(Reward::Of(EResource::Coin, 45), screen, {}, {}, [&] { ++finished; }));
            driver.Frames(frames);
            EXPECT_LT(Balance(EResource::Coin), 45);
            PlayerSave().resourceData.Save();
            // Tokens still in the air are missing from the live balance but already included in
            // what is saved, so quitting in mid-flight loses nothing.
            EXPECT_EQ(StoredBalance(EResource::Coin), 45);
            accident(*counter);
            driver.Wait(3);
            EXPECT_EQ(std::pair(Balance(EResource::Coin), finished), std::pair(45, 1)) << frames;
        }
    }
}

TEST_F(Rewards, TheCounterEnabledLastDrawsTheTokensAndFloatsNoFalseGain) {
    PlayerSave().resourceData.Set(EResource::Coin, 100);
    const Ref<CurrencyView> home = AddCounter();
    const Ref<CurrencyView> popUp = AddCounter({0, 300});
    EXPECT_EQ(RewardHandler::FindCounter(EResource::Coin), &popUp->iconImg->Root());
    popUp->Root().Destroy();
    EXPECT_EQ(RewardHandler::FindCounter(EResource::Coin), &home->iconImg->Root());

    PlayerSave().resourceData.Add(EResource::Coin, -30);
    driver.Wait(0.5f);
    EXPECT_THAT(Texts(), ElementsAre("70", "-30"));
    // Switching a counter off and on must not read as a change: it shows 70 again with no floating
    // text beside it.
    home->Root().SetActive(false);
    home->Root().SetActive(true);
    driver.Wait(0.5f);
    EXPECT_THAT(Texts(), ElementsAre("70"));

    home->disableIfEmpty = true;
    PlayerSave().resourceData.Set(EResource::Coin, 0);
    EXPECT_FALSE(RewardHandler::FindCounter(EResource::Coin));
}

TEST_F(Rewards, AListShowsWhatItsDisplayKeysAskFor) {
    const auto list = RewardPoolHandler::Build(screen, {.usePlus = true});
    const auto rewards =
        RewardHandler::GetRewards("Gem,9,Hidden;Coin,5,HighLight,Bonus;Ticket,1,Minimize;Life,2;Gem,8,Hidden");
    list->SetUp(rewards);
    const Object& coinSlot = list->GetSlot(rewards[1])->Root();
    EXPECT_EQ(coinSlot.alpha, 0);
    // The hidden gems get no slot and the minimized ticket no amount, so the two separators stand
    // next to each other.
    EXPECT_THAT(Texts(), ElementsAre("+5", "Bonus", "+", "+", "+2"));
    EXPECT_TRUE(list->GetSlot(rewards[1])->lightObj->IsActive());
    driver.Wait(0.2f);
    EXPECT_EQ(coinSlot.alpha, 1);
    // Slots are looked up by the identity of the reward, not by its contents, so an equal copy
    // finds none. Callers must keep the list they passed to SetUp.
    EXPECT_FALSE(list->GetSlot(rewards[0]) || list->GetSlot(Reward(rewards[1])));
    Await(list->Pay(rewards));
    // Hidden rewards are paid all the same: 9 + 8 = 17.
    EXPECT_EQ(Balance(EResource::Gem), 17);
}

TEST_F(Rewards, AMarkerShowsItsReward) {
    auto& marker = screen.AddChild("Marker").Add<ItemView>();
    marker.Layout();
    marker.SetUp(Reward::Of(EResource::Coin, 0));
    EXPECT_THAT(Texts(), ElementsAre("FREE"));
}

TEST_F(Rewards, ARowOfPaymentsTakesOneAndOnlyFromThoseWhoHaveEnough) {
    PlayerSave().resourceData.Set(EResource::Coin, 200);
    std::vector<std::string> answers;
    const auto row = Game::PaymentRow::Build(screen, "test");
    const auto offer = [&](EPaymentMethod method, int price) -> auto& {
        return row->Add(
            method, price, [&](EResource) { answers.emplace_back("paid"); },
            [&](EResource) { answers.emplace_back("short"); });
    };
    offer(EPaymentMethod::Ticket, 1);
    Game::PurchaseButton& coin = offer(EPaymentMethod::Coin, 100);
    driver.Tap("Ticket");
    driver.Tap("Coin");
    // 100 coins remain, enough for a second sale, so an unchanged balance shows that the row
    // closes after its first payment.
    coin.Purchase();
    EXPECT_THAT(answers, ElementsAre("short", "paid"));
    EXPECT_EQ(Balance(EResource::Coin), 100);
}

}  // namespace
