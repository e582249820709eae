#pragma once

#include "Game/Prelude.h"

namespace TimeHandler {

/// Sets the time scale, and the physics step with it, so that physics keeps its rate in real time.
class TimeControl {
public:
    static inline Event<float> onTimeChanged;

    /// A ratio of 2 runs the game at half speed.
    static void SetBulletTime(float ratio) { Set(1 / ratio); }
    static void Freeze() { Set(0); }
    static void Continue() { Set(1); }

private:
    static void Set(float timeScale) {
        Time::SetScale(timeScale);
        Time::SetFixedStep(timeScale * Time::DefaultFixedStep);
        onTimeChanged(Time::Scale());
    }
};

}  // namespace TimeHandler
