/*
 * Builds a wheel of eight prize wedges, turns it, and pays the prize of the wedge where it stops.
 * The panel's Spin awaits the wheel's Spin, which steps the rotation along a speed curve, reads
 * the wedge under the pointer and eases its middle into place. The rotation is the one record of
 * where the wheel stands: ticks, result and centering are all worked out from it. While a turn
 * runs, isBusy keeps the panel open.
 */
#include "Game/Live/LuckySpin/LuckySpinPanel.h"

#include "Engine/Core/Random.h"
#include "Game/Database/ItemTable.h"
#include "Game/Economy/Counters.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Effects/Feedbacks.h"

namespace {
constexpr int SlotCount = 8;
constexpr float SlotDegrees = 360.0f / SlotCount;
constexpr float WheelDiameter = 760;
constexpr float CenteringSeconds = 0.5f;
constexpr float CenteringSharePerStep = 0.04f;

float AnyWholeAngle() {
    return static_cast<float>(Engine::Random().Range(0, 360));
}

}  // namespace

void LuckySpinSlot::Layout() {
    prize = Look::Box(Root(), {130, 170}).At({0, 215});
    iconImg = Look::Icon(*prize, {}, 104).At({0, 30});
    text = Look::Label(*prize, "", Look::Text::Body, {130, 56}).At({0, -52});
}

void LuckySpinSlot::OnLateUpdate() {
    // The prize reads upright in every wedge, however the wheel has turned.
    prize->SetRotation(0);
}

void LuckySpinSlot::SetUp(const Reward& reward) {
    rewardPackage = reward;
    iconImg->sprite = reward.item->itemIcon;
    text->SetText(fmt::format("+{0}", reward.value));
}

void LuckySpinWheel::Layout() {
    Root().Sized({WheelDiameter, WheelDiameter + 30});
    wheel = Look::Icon(Root(), "lucky/wheel", WheelDiameter).At({0, -15});
    for (int index = 0; index < SlotCount; ++index) {
        // Wedge 2 is laid out at -112.5 degrees, so turning the wheel by 112.5 brings it upright
        // under the pointer. IndexUnderPointer and CenterOn rely on this layout.
        slots.emplace_back(Look::Box(*wheel).Rotated(-SlotDegrees / 2 - SlotDegrees * index).Add<LuckySpinSlot>())
            ->Layout();
    }
    Look::Icon(Root(), "kit/knob", 150).At({0, -18});
    const auto pointer = Look::Picture(Root(), "lucky/pointer", {100, 130}).At(Anchor::Top, {0, -24});
    // The pivot lies above the middle, so the flick swings the pointer's tip.
    pointer.Root().pivot = {0.5f, 0.68f};
    auto& flick = pointer.Add<Engine::Animator>();
    flick.State("Flick").Rotation(pointer, {{0, -22}, {0.14f, 0, Engine::Ease::Out}});
    rotateFB = Root().Add<Engine::FeedbackSequence>();
    rotateFB->Add<Engine::FeedbackCall>([&flick] { flick.Play("Flick"); });
    rotateFB->Add<FeedbackAudioPlayer>("lucky_tick");
    speedCurve = {{0, 4}, {0.3f, 20}, {1.2f, 20}, {4, 0, Engine::Ease::Out}};
}

void LuckySpinWheel::SetUp(const std::vector<Reward>& rewards) {
    // Rows past the eighth are ignored.
    if (rewards.size() < slots.size()) {
        Fail("The LuckyWheel table needs {} rows", slots.size());
    }
    for (std::size_t index = 0; index < slots.size(); ++index) {
        slots[index]->SetUp(rewards[index]);
    }
    wheel->localRotation = AnyWholeAngle();
}

int LuckySpinWheel::IndexUnderPointer() const {
    // At 112.5 degrees this gives 2.5, cut to wedge 2. The remainder turns a full 360 degrees,
    // which would give 8, back into wedge 0.
    return static_cast<int>(wheel->localRotation / SlotDegrees) % SlotCount;
}

Task<Ref<LuckySpinSlot>> LuckySpinWheel::Spin() {
    // The speed curve is the same for each turn, so this random start is what varies the prize.
    wheel->localRotation = AnyWholeAngle();
    for (float t = 0; t <= speedCurve.Duration(); t += Time::FixedStep()) {
        const int before = IndexUnderPointer();
        wheel->localRotation = std::fmod(wheel->localRotation + speedCurve(t), 360.0f);
        // The fastest key is 20 degrees a step, less than the 45 of a wedge, so each border
        // crossed gets its own tick.
        if (IndexUnderPointer() != before) {
            rotateFB->Play();
        }
        co_await NextFixedStep(WhileAlive());
    }
    // Read before centering, which moves the wheel within this wedge and so can't change the
    // prize.
    const int result = IndexUnderPointer();
    co_await CenterOn(result);
    co_return slots[result];
}

Task<> LuckySpinWheel::CenterOn(int center) {
    const float middleOfSlot = (static_cast<float>(center) + 0.5f) * SlotDegrees;
    for (float t = 0; t < CenteringSeconds; t += Time::FixedStep()) {
        // Each step closes 4% of the gap that is left, so the wheel slows down as it nears the
        // middle.
        wheel->localRotation = Engine::Lerp(wheel->localRotation, middleOfSlot, CenteringSharePerStep);
        co_await NextFixedStep(WhileAlive());
    }
}

void LuckySpinPanel::Layout() {
    const auto card = Look::PopUp(*this, "Lucky Spin", {.headroom = Headroom});
    wheel = Look::Box(card).Add<LuckySpinWheel>();
    wheel->Layout();
    LayoutPayment(card, card.screen);
}

Task<> LuckySpinPanel::Spin() {
    ScopeGuard busy = ScopeGuard::Raise(isBusy);
    const Ref<LuckySpinSlot> slot = co_await wheel->Spin();
    rewardFB->Play();
    Pay(slot->rewardPackage, slot->iconImg->Root());
    // Lowered before the button is set up, so that the next turn is offered by a panel that is no
    // longer busy.
    busy.Release();
    SetUpButton();
}

void LuckySpinPanel::Close() {
    if (!isBusy) {
        Panel::Close();
    }
}
