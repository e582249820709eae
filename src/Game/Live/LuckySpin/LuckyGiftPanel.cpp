/*
 * Runs the ring of eight prizes. The outcome is settled first: Draw picks the slot, and the light
 * is then steered to stop there. LuckyGiftPanel::Spin arms the payments before the animation
 * starts and carries them out one by one afterwards, then allows the next turn. SetUp must have
 * filled the slots before a turn, since the prize is read from the drawn slot.
 */
#include "Game/Live/LuckySpin/LuckyGiftPanel.h"

#include "Engine/Core/Random.h"
#include "Game/Economy/Counters.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Effects/Feedbacks.h"
#include "Game/Screens/Gift/GiftProgress.h"

namespace {
constexpr Vec2 CellSize{240, 240};
constexpr float CellPitch = 254;
/// Clockwise from the top left.
constexpr std::array<Vec2, 8> Ring{{{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}}};
constexpr float LeastSecondsBetweenTicks = 0.12f;
constexpr int BlinkSteps = 13;
constexpr float BlinkStepSeconds = 0.04f;
constexpr float TokenAfterSeconds = 1;
constexpr float NextTurnAfterSeconds = 2;
}  // namespace

// Even counts light the slot and odd ones darken it. From 13 down to 1 the blinking begins and
// ends dark, takes about 0.52 seconds, and needs the last call to leave the slot lit.
Task<> LuckyGift_RewardSlot::Finish() {
    for (int count = BlinkSteps; count >= 1; --count) {
        ActiveHighLight(count % 2 == 0);
        co_await Delay(BlinkStepSeconds, WhileAlive());
    }
    ActiveHighLight(true);
}

void LuckyGiftWheel::Layout() {
    // Three cells a side: two pitches between the outer centres plus one cell, 2 * 254 + 240 =
    // 748.
    Root().Sized(Vec2::All(2 * CellPitch) + CellSize);
    Look::Rays(Root(), 330, Look::Colors::Gold);
    Look::Sway(Look::Icon(Root(), "items/gift", 190));
    // The order of Ring becomes the order of slots, and so the path of the light. The first place,
    // {-1, 1}, lands at {-254, 254}.
    for (const Vec2 place : Ring) {
        const auto cell = Look::Well(Root(), CellSize).At(place * CellPitch);
        const auto light = Look::Plate(cell, CellSize, Look::Tone::Orange).Hidden();
        auto& slot = Look::Box(cell).Add<LuckyGift_RewardSlot>();
        slot.Layout();
        slot.highLightObj = light;
        slots.emplace_back(slot);
    }
    rotateFB = Root().Add<Engine::FeedbackSequence>();
    rotateFB->Add<FeedbackAudioPlayer>("lucky_tick");
    // Speeds up from 8 to 18 slots per second, holds, then slows to 5. The run ends by position
    // and not by time, so the speed must stay above zero even after the last key.
    speedCurve = {{0, 8}, {0.4f, 18}, {1.2f, 18}, {2.4f, 5}};
}

void LuckyGiftWheel::SetUp(const std::vector<Reward>& rewards) {
    // Fewer rewards than slots would be read past their end below. Surplus rewards are allowed and
    // simply get no slot.
    if (rewards.size() < slots.size()) {
        Fail("The LuckyWheel table needs {} rows", slots.size());
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index]->SetUp(rewards[index]);
    }
}

LuckyGift_RewardSlot& LuckyGiftWheel::Draw() {
    stop = Engine::Random().Range(0, static_cast<int>(slots.size()));
    return *slots[stop];
}

Task<> LuckyGiftWheel::Spin() {
    const int count = static_cast<int>(slots.size());
    // With four laps of eight slots, stop 3 gives 35, and 35 % 8 is 3 again. The random start is
    // below 8, so it always lies before the target.
    const auto target = static_cast<float>(stop + cycle * count);
    auto position = static_cast<float>(Engine::Random().Range(0, count));
    double tickTime = 0;
    for (float t = 0; position < target; t += Time::Delta()) {
        const int before = static_cast<int>(position) % count;
        // The cap keeps a long frame from carrying the light past the drawn slot.
        position = std::min(position + speedCurve(t) * Time::Delta(), target);
        const int lit = static_cast<int>(position) % count;
        for (int index = 0; index < count; ++index) {
            slots[index]->ActiveHighLight(index == lit);
        }
        // At 18 slots per second a slot lasts about 0.06 seconds, less than the least gap, so some
        // ticks are skipped at full speed.
        if (lit != before && Time::Now() - tickTime > LeastSecondsBetweenTicks) {
            rotateFB->Play();
            tickTime = Time::Now();
        }
        co_await NextFrame(WhileAlive());
    }
}

void LuckyGiftPanel::Layout() {
    const auto card = Look::PopUp(*this, "Lucky Gift", {.ribbon = Look::Tone::Pink, .headroom = Headroom});
    wheel = Look::Box(card).Add<LuckyGiftWheel>();
    wheel->Layout();
    Look::Box(card).Add<SpecialLuckyGiftProgress>().Layout();
    LayoutPayment(card, card.screen);
}

Task<> LuckyGiftPanel::Spin() {
    ScopeGuard busy = ScopeGuard::Raise(isBusy);
    const Ref<LuckyGift_RewardSlot> slot = wheel->Draw();
    // Guards, so that closing the screen pays both at once.
    ScopeGuard payToken([] { Game::RewardHandler::Grant(DataManagement::EResource::LuckyGiftToken, 1, true); });
    // Holds its own copy of the prize, so the payment does not read the slot again.
    ScopeGuard payPrize([prize = *slot->reward, from = Ref(slot->Root())] { Pay(prize, from); });
    co_await wheel->Spin();
    slot->Finish().Forget();
    rewardFB->Play();
    // Pays now, as the slot starts to blink, instead of at the end of the turn. The token follows
    // a second later.
    payPrize.Release();
    co_await Delay(TokenAfterSeconds, WhileAlive());
    payToken.Release();
    co_await Delay(NextTurnAfterSeconds, WhileAlive());
    // Lowered before the next button is built, because StartSpin turns a tap away while isBusy is
    // set.
    busy.Release();
    SetUpButton();
}
