#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"

#include <variant>

class b2Body;
class b2Fixture;
class b2Joint;

namespace Engine {

class Collider;
class Rigidbody;

/// A set of physics layers, one bit each. The game names them.
using LayerMask = std::uint32_t;

struct Circle {
    float radius;
    Vec2 centre;
};

/// A simple outline, convex or not, in either winding.
struct Polygon {
    std::vector<Vec2> points;

    static Polygon Box(Vec2 size, Vec2 centre = {});
};

/// The union of one or more circles and convex pieces, checked and ready for a collider.
class Shape {
public:
    /// Throws when an outline crosses itself, has no area or holds a point that is not finite.
    Shape(const std::vector<std::variant<Circle, Polygon>>& parts);
    Shape(Circle circle) : Shape(std::vector<std::variant<Circle, Polygon>>{circle}) {}
    Shape(Polygon polygon) : Shape(std::vector<std::variant<Circle, Polygon>>{std::move(polygon)}) {}

    /// Circles take the larger of the two scale factors.
    Shape Transformed(const Affine& transform) const;
    /// From `point` to the nearest part; 0 inside.
    float DistanceTo(Vec2 point) const;
    float Area() const;

    std::vector<Circle> circles;
    std::vector<Polygon> pieces;    ///< Convex and counter-clockwise, with eight corners at most.
    std::vector<Polygon> outlines;  ///< The polygons as they were given.
};

struct Collision {
    Collider& other;
    Vec2 point;
    float relativeSpeed;
};

/// A shape in its object's units. It is part of the nearest `Rigidbody` on or above its object, and stands still
/// with its object when there is none. However many pieces it has, queries and events treat it as one.
class Collider final : public Component {
public:
    enum class Kind {
        Solid,
        Trigger,    ///< Reports what enters it and stops nothing.
        QueryOnly,  ///< Only queries find it.
    };

    Collider(Shape form, LayerMask ownLayer, Kind role = Kind::Solid)
        : shape(std::move(form)), layer(ownLayer), kind(role) {}

    const Shape shape;
    const LayerMask layer;
    const Kind kind;
    float friction = 0.3f;  ///< Read when the collider is enabled, like `bounciness`.
    float bounciness = 0;

    /// Raised after the physics step, on both colliders.
    Event<Collider&> onTriggerEnter;
    Event<const Collision&> onCollisionEnter;

    /// The layers that this can touch; both sides must agree. All, at first.
    void SetCollidesWith(LayerMask layers);
    /// Colliders that both have a depth touch only when it is the same.
    void SetDepth(std::optional<int> value);
    Shape WorldShape() const { return shape.Transformed(Root().WorldMatrix()); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    friend class PhysicsWorld;

    void Refilter();

    LayerMask collidesWith = ~LayerMask{0};
    std::optional<int> depth;
    std::vector<Ref<Collider>> ignored;
    Ref<Rigidbody> rigidbody;
    b2Body* ownBody = nullptr;  ///< While it has no rigid body.
    std::vector<b2Fixture*> fixtures;
};

/// Lets physics move its object. Moving the object by hand teleports the body; its scale must not change while it runs.
class Rigidbody final : public Component {
public:
    // Read when the body enters the simulation, at the first physics step after it is enabled.
    float mass = 1;
    float linearDamping = 0;
    float angularDamping = 0;
    float gravityScale = 1;

    bool IsKinematic() const { return kinematic; }
    /// A kinematic body keeps its velocity and ignores gravity and contacts.
    void SetKinematic(bool value);
    void SetVelocity(Vec2 linear, float degreesPerSecond);
    /// Whether physics has put it to sleep, or never moves it.
    bool IsResting() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    struct Pose {
        Vec2 position;
        float rotation = 0;
    };

    b2Body* body = nullptr;
    Pose previous;  ///< After the step before the last.
    Pose current;   ///< What the last step gave the object.
    Vec2 startVelocity;
    float startAngularVelocity = 0;
    bool kinematic = false;
    /// It may have been left balanced on one hinge, by losing a joint or by starting to move.
    bool mayBalance = false;
};

/// Ties a point of the `Rigidbody` on its object to a point of another body, or of the world.
class Joint : public Component {
public:
    // Read at the first physics step after the joint is enabled.
    Vec2 anchor;  ///< In its object's units.
    Ref<Rigidbody> connectedBody;
    Vec2 connectedAnchor;  ///< In the connected body's units, or in the world's when there never was one.

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    b2Joint* joint = nullptr;
    bool hadConnectedBody = false;
    bool limitsFriction = false;  ///< A hinge with friction, which is kept below gravity's above it.
};

/// Keeps the two points together and lets the body turn about them.
class HingeJoint final : public Joint {
public:
    /// The torque that resists turning, as a share of the greatest that gravity can exert about the hinge. Above the
    /// hinge it is always less than gravity's, so that nothing stands balanced there.
    float friction = 0;
    /// Degrees a second with which a body tips off when it is left on this hinge alone, with its centre of mass
    /// (nearly) straight above it: to the side it leans to, or to a side drawn from the rules' stream when it leans
    /// to none.
    float tip = 0;

private:
    friend class PhysicsWorld;

    float frictionTorque = 0;  ///< The most, when the centre of mass hangs straight below.
};

/// Keeps the two points within a distance of each other.
class RopeJoint final : public Joint {
public:
    float maxLength = 1;
};

/// Queries see running colliders where their objects are right now, in the order in which they were enabled.
class Physics {
public:
    static constexpr float DefaultGravity = 9.81f;

    static void SetGravity(float downwards);
    static void IgnoreCollision(Collider& first, Collider& second, bool ignore = true);
    static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers);
    static std::vector<Collider*> OverlapPoint(Vec2 point, LayerMask layers) { return OverlapCircle(point, 0, layers); }
};

}  // namespace Engine
