#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// Shapes of progress: each maps 0 to 0 and 1 to 1, and clamps its argument to that range.
namespace Ease {
float Linear(float t);
float In(float t);
float Out(float t);
float InOut(float t);
/// Overshoots by a tenth and settles.
float OutBack(float t);
}  // namespace Ease

/// A value over time, through keys in order of time. It holds its first and last values beyond them.
class Curve {
public:
    struct Key {
        float time;
        float value;
        float (*ease)(float) = Ease::InOut;  ///< How the value gets here from the key before.
    };

    Curve() = default;
    Curve(std::initializer_list<Key> points) : keys(points) {}
    /// From 0 to 1 in `seconds`.
    static Curve Rising(float (*ease)(float), float seconds = 1) { return {{0, 0}, {seconds, 1, ease}}; }

    float operator()(float time) const;
    /// The time of the last key.
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
    int KeyCount() const { return static_cast<int>(keys.size()); }

private:
    std::vector<Key> keys;
};

}  // namespace Engine
