#pragma once

#include "Engine/Animation/Curve.h"
#include "Game/Prelude.h"

/// Carries its object along an arc to a target, which may move, in game time. A target that goes counts as reached.
class MoveHandler : public Component {
public:
    Ref<Object> Target;
    Action onArrived;
    float MiddlePointOffset = 1;
    float speed = 1;  ///< At 1, five world units a second.
    Engine::Curve moveCurve = Engine::Curve::Rising(Engine::Ease::In);

    /// Starts towards `Target`.
    virtual void Move() {}

    void OnUpdate() override;
    void OnDisable() override;

protected:
    /// Starts the flight. Its control point lies `bend` away from the middle of the straight way.
    void Launch(Vec2 bend, float speedFactor);

private:
    void Arrive();

    Vec2 startPoint;
    Vec2 middlePoint;
    float sp = 0;  ///< Progress per second.
    float t = 0;
    bool active = false;
};

/// Bends each flight a little, at random.
class BelzierMoveHandler final : public MoveHandler {
public:
    void Move() override;
};
