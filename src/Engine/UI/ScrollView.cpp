/*
 * Moves the content by finger, by wheel or by its own momentum. A drag derives the position from
 * the finger and records a velocity; once the drag ends, OnLateUpdate spends that velocity and
 * pulls the content back into its range. Positions run from 0 to -Range().x across and from 0 to
 * Range().y vertically, so the two axes have opposite signs.
 */
#include "Engine/UI/ScrollView.h"

#include "Engine/Core/Time.h"

namespace Engine {
namespace {
constexpr float GlideDecayPerSecond = 3;
constexpr float SpringBackPerSecond = 14;
constexpr float OverdragResistance = 0.35f;
constexpr float WheelUnitsPerNotch = 160;
}  // namespace

Vec2 ScrollView::Range() const {
    const Vec2 excess = content->Size() * content->localScale - Root().Size();
    return {horizontal ? std::max(excess.x, 0.0f) : 0, vertical ? std::max(excess.y, 0.0f) : 0};
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    return {std::clamp(position.x, -Range().x, 0.0f), std::clamp(position.y, 0.0f, Range().y)};
}

Vec2 ScrollView::LocalFinger() const {
    return Root().WorldMatrix().Inverse() * Input::WorldPosition();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    const Vec2 position = content->anchoredPosition;
    // With a range of 400 and y at 100 this gives 0.75. An axis without range reports 0 across or
    // 1 vertically, which also avoids dividing by zero.
    return {range.x > 0 ? -position.x / range.x : 0, range.y > 0 ? 1 - position.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    content->anchoredPosition = Vec2{-position.x, 1 - position.y} * Range();
    velocity = {};
}

void ScrollView::BeginDrag() {
    isDragged = true;
    grabOffset = content->anchoredPosition - LocalFinger();
}

void ScrollView::ScrollByWheel(float notches) {
    const float distance = notches * WheelUnitsPerNotch;
    content->anchoredPosition =
        Clamped(content->anchoredPosition + (vertical ? Vec2{0, -distance} : Vec2{distance, 0}));
    velocity = {};
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta(Clock::Unscaled);
    // A step of zero would make the drag velocity below divide by zero.
    if (seconds <= 0) {
        return;
    }
    Vec2& position = content->anchoredPosition;
    if (isDragged) {
        const Vec2 pulled = (LocalFinger() + grabOffset) * Vec2{horizontal ? 1.0f : 0, vertical ? 1.0f : 0};
        // Beyond an end only 35% of the pull counts: 100 too far shows as 35.
        const Vec2 next = Lerp(Clamped(pulled), pulled, OverdragResistance);
        velocity = Lerp(velocity, (next - position) / seconds, 0.5f);
        position = next;
        return;
    }
    position += velocity * seconds;
    const bool isBeyondEnd = Clamped(position) != position;
    velocity = velocity * std::exp(-(isBeyondEnd ? 2 * SpringBackPerSecond : GlideDecayPerSecond) * seconds);
    // The exponential makes the spring independent of the frame rate; after 1/60 s about 79% of
    // the overshoot remains.
    position = Lerp(Clamped(position), position, std::exp(-SpringBackPerSecond * seconds));
}

}  // namespace Engine
