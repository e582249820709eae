/*
 * Forwards presses at least 0.3 seconds apart, and hover events unfiltered.
 */
#include "Game/Puzzle/Board/PointTrigger.h"

#include "Engine/UI/Input.h"

namespace {
constexpr float GuardSeconds = 0.3f;
}

void PointTrigger::OnCreate() {
    auto& area = Root().Require<Engine::TapArea>();
    area.onPress.Add(this, &PointTrigger::OnPress);
    area.onOver.Add(this, [this] { onOver(); });
    area.onExit.Add(this, [this] { onExit(); });
}

void PointTrigger::OnPress() {
    // A dropped press does not restart the wait: of presses at 5.0, 5.2 and 5.4, the first and
    // third pass.
    if (Time::Now() - time >= GuardSeconds) {
        time = Time::Now();
        onTrigger();
    }
}
