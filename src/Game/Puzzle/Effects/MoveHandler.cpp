/*
 * Flies an object along a quadratic curve. `Launch` fixes the start, the control point and the
 * pace, `OnUpdate` moves the object, and `Arrive` ends the flight. The end point is read from the
 * target in each step, so the curve follows a moving target while its pace stays as launched.
 */
#include "Game/Puzzle/Effects/MoveHandler.h"

#include "Engine/Core/Random.h"

namespace {
constexpr float UnitsPerSecond = 5;
constexpr float ShortestFlight = 1e-4f;
}  // namespace

void MoveHandler::Launch(Vec2 bend, float speedFactor) {
    if (!Target) {
        return Arrive();
    }
    startPoint = Root().Position();
    middlePoint = (startPoint + Target->Position()) / 2 + bend;
    // At `speed` 1 and factor 1, a way of 10 units gives 0.5 a second, so two seconds of flight.
    // The lower bound avoids a division by zero when the object starts on its target.
    sp = speed * speedFactor * UnitsPerSecond / std::max(Distance(startPoint, Target->Position()), ShortestFlight);
    t = 0;
    active = true;
}

void MoveHandler::OnUpdate() {
    if (!active) {
        return;
    }
    if (!Target || t >= 1) {
        return Arrive();
    }
    const float eased = moveCurve(moveCurve.Duration() * t);
    Root().SetPosition(Lerp(Lerp(startPoint, middlePoint, eased), Lerp(middlePoint, Target->Position(), eased), eased));
    t += Time::Delta() * sp;
}

void MoveHandler::Arrive() {
    // Target, flag and callback are cleared before the callback runs, so it can start a new flight
    // that is not wiped afterwards.
    const bool isTargetGone = !std::exchange(Target, {});
    active = false;
    Invoke(std::exchange(onArrived, {}));
    // The callback may have destroyed this component, hence the check before its object is
    // touched.
    if (isTargetGone && !IsDestroyed()) {
        Root().SetActive(false);
    }
}

// Being switched off ends the flight without running `onArrived`.
void MoveHandler::OnDisable() {
    Target = {};
    active = false;
}

void BelzierMoveHandler::Move() {
    Engine::RandomStream& random = Engine::EffectRandom();
    const float reach = Target ? Distance(Root().Position(), Target->Position()) * MiddlePointOffset : 0;
    // For a distance of 4 and an offset of 3 the reach is 12, so the bend stays within a radius of
    // 0.6 to 1.2.
    const float radius = random.Range(0.05f, 0.1f) * reach;
    const Vec2 bend = random.InsideUnitCircle() * radius;
    Launch(bend, random.Range(0.9f, 1.1f));
}
