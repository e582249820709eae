/*
 * Shapes progress with easing functions, and evaluates a keyed curve by finding the two keys
 * around a time and easing between their values.
 */
#include "Engine/Animation/Curve.h"

#include "Engine/Core/Math.h"

namespace Engine {

float Ease::Linear(float t) {
    return Clamp01(t);
}

float Ease::In(float t) {
    return Clamp01(t) * Clamp01(t);
}

float Ease::Out(float t) {
    return 1 - In(1 - t);
}

float Ease::InOut(float t) {
    return In(t) * (3 - 2 * Clamp01(t));
}

float Ease::OutBack(float t) {
    constexpr float Overshoot = 1.70158f;
    const float rest = Clamp01(t) - 1;
    return 1 + rest * rest * ((Overshoot + 1) * rest + Overshoot);
}

float Curve::operator()(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // Finds the first key strictly later than `time`, so previous.time <= time < next->time and
    // the division below never divides by zero, even where two keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    const Key& previous = *(next - 1);
    if (next == keys.end()) {
        return previous.value;
    }
    return Lerp(previous.value, next->value, next->ease((time - previous.time) / (next->time - previous.time)));
}

}  // namespace Engine
