/*
 * Turns successive 64-bit draws into ranges, fractions and points, so the order of calls decides
 * the results.
 */
#include "Engine/Core/Random.h"

namespace Engine {

std::uint64_t RandomStream::Bits() {
    // SplitMix64.
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) {
        // No number is drawn here, so the stream stays where it was.
        return min;
    }
    // Worked out in 64 bits, since the full int range spans 4294967295, too much for an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

float RandomStream::Value() {
    constexpr int Precision = 24;
    return static_cast<float>(Bits() >> (64 - Precision)) / ((1 << Precision) - 1);
}

Vec2 RandomStream::InsideUnitCircle() {
    // The square root spreads points evenly by area: about a quarter of them fall within half the
    // radius.
    const float radius = std::sqrt(Value());
    return Vec2{radius, 0}.Rotated(Range(0.0f, 360.0f));
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

RandomStream& EffectRandom() {
    static RandomStream stream;
    return stream;
}

}  // namespace Engine
