#include "Engine/Physics/Physics.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Runtime.h"

#include <box2d/box2d.h>

#include <map>
#include <unordered_map>

namespace Engine {
namespace {
constexpr int VelocityIterations = 12;
constexpr int PositionIterations = 6;
/// An object that is further than this from where physics left it has been moved by hand.
constexpr float TeleportDistance = 1e-4f;
constexpr float TeleportDegrees = 1e-2f;
/// Rounding can put a point on the seam between two pieces just outside both.
constexpr float SeamWidth = 1e-5f;

b2Vec2 ToBox(Vec2 point) {
    return {point.x, point.y};
}

Vec2 FromBox(b2Vec2 point) {
    return {point.x, point.y};
}

Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// From an object's own units into the unscaled frame of a body that stands at `bodyObject`.
Affine IntoBody(const Object& object, const Object& bodyObject) {
    return Affine::Of(bodyObject.Position(), bodyObject.Rotation(), {1, 1}).Inverse() * object.WorldMatrix();
}

/// Box2D welds near corners and aborts on what is left without area, so pieces that small never reach it.
bool IsLargeEnough(const Polygon& piece) {
    const std::vector<Vec2>& points = piece.points;
    float twiceArea = 0;
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec2 next = points[(index + 1) % points.size()];
        if (!(Distance(points[index], next) > b2_linearSlop)) {
            return false;
        }
        twiceArea += Cross(points[index] - points[0], next - points[0]);
    }
    return twiceArea > b2_linearSlop * b2_linearSlop && std::isfinite(twiceArea);
}

}  // namespace

/// The simulation. Components leave it at once when they are disabled, and enter it at the next step, by when
/// everything that was enabled together with them is in place.
class PhysicsWorld final : b2ContactFilter, b2ContactListener, b2DestructionListener {
public:
    static PhysicsWorld& Get() {
        static PhysicsWorld instance;
        return instance;
    }

    void Remove(Rigidbody& rigidbody) {
        std::erase(rigidbodies, &rigidbody);
        if (b2Body* body = std::exchange(rigidbody.body, nullptr)) {
            world.DestroyBody(body);
        }
    }

    void Remove(Collider& collider) {
        std::erase(colliders, &collider);
        for (b2Fixture* fixture : std::exchange(collider.fixtures, {})) {
            fixture->GetBody()->DestroyFixture(fixture);
        }
        if (b2Body* body = std::exchange(collider.ownBody, nullptr)) {
            world.DestroyBody(body);
        }
    }

    void Remove(Joint& joint) {
        std::erase(joints, &joint);
        if (b2Joint* created = std::exchange(joint.joint, nullptr)) {
            world.DestroyJoint(created);
            for (Rigidbody* held : {joint.Root().Get<Rigidbody>(), joint.connectedBody.Get()}) {
                if (held) {
                    held->mayBalance = true;
                }
            }
        }
    }

    b2World world{{0, -Physics::DefaultGravity}};
    std::vector<Rigidbody*> rigidbodies;
    std::vector<Collider*> colliders;
    std::vector<Joint*> joints;

private:
    struct Touch {
        Ref<Collider> first;
        Ref<Collider> second;
        Vec2 point;
        float relativeSpeed;
    };

    PhysicsWorld() {
        world.SetContactFilter(this);
        world.SetContactListener(this);
        world.SetDestructionListener(this);
        const b2BodyDef definition;
        ground = world.CreateBody(&definition);
        Runtime::onFixedStep.Add([this] { Step(); });
        Runtime::onDrawing.Add([this](bool isDrawing) { ShowPoses(isDrawing ? Time::FixedFraction() : 1); });
    }

    void Step() {
        // Nothing moves while the pieces are prepared, so the places of their parents are worked out once.
        parentFrames.clear();
        lastFrame = nullptr;
        for (Rigidbody* rigidbody : rigidbodies) {
            Prepare(*rigidbody);
        }
        for (Collider* collider : colliders) {
            Prepare(*collider);
        }
        // Only a hinge of an awake body is limited: one that was made a moment ago may have woken a body that an
        // earlier one in the list saw asleep, so the two stay in one walk.
        const std::optional<b2Vec2> down = Down();
        for (Joint* joint : joints) {
            Prepare(*joint);
            if (joint->limitsFriction && joint->joint && joint->joint->GetBodyB()->IsAwake()) {
                LimitFrictionAbove(static_cast<HingeJoint&>(*joint), down);
            }
        }
        for (Rigidbody* rigidbody : rigidbodies) {
            if (std::exchange(rigidbody->mayBalance, false)) {
                TipIfBalanced(*rigidbody->body);
            }
        }
        world.Step(Time::FixedStep(), VelocityIterations, PositionIterations);
        for (Rigidbody* rigidbody : rigidbodies) {
            rigidbody->previous = rigidbody->current;
            if (rigidbody->body->IsAwake()) {
                rigidbody->current = {FromBox(rigidbody->body->GetPosition()),
                                      rigidbody->body->GetAngle() / RadiansPerDegree};
                PlaceAfterStep(rigidbody->Root(), rigidbody->current);
            }
        }
        for (const Touch& touch : std::exchange(touches, {})) {
            Announce(touch.first, touch.second, touch);
            Announce(touch.second, touch.first, touch);
        }
        std::erase_if(touchCounts, [](const auto& entry) { return entry.second == 0; });
    }

    static void Place(Object& object, Rigidbody::Pose pose) {
        object.SetPosition(pose.position);
        object.SetRotation(pose.rotation);
    }

    static bool IsAt(const Object& object, Rigidbody::Pose pose) {
        return Distance(object.Position(), pose.position) < TeleportDistance &&
               std::abs(object.Rotation() - pose.rotation) < TeleportDegrees;
    }

    struct Frame {
        Affine world;
        Rect rect;
        float rotation = 0;
        bool movesWithBody = false;  ///< A body is on it or above it, which the step may have moved since.
    };

    /// The parent's place, worked out once a step.
    const Frame& FrameOf(const Object& parent) {
        // Pieces come in runs that share a parent, such as the blocks of a board.
        if (lastFrame && lastFrame->first == &parent) {
            return lastFrame->second;
        }
        auto [frame, isNew] = parentFrames.try_emplace(&parent);
        lastFrame = &*frame;
        if (isNew) {
            bool movesWithBody = false;
            for (const Object* above = &parent; above && !movesWithBody; above = above->Parent()) {
                movesWithBody = above->Get<Rigidbody>() != nullptr;
            }
            frame->second = {parent.WorldMatrix(), parent.LocalRect(), parent.Rotation(), movesWithBody};
        }
        return frame->second;
    }

    /// What `Object::Position` and `Object::Rotation` give, with the same arithmetic, but with the parent's part
    /// taken from `parentFrames`.
    bool IsStillAt(const Object& object, Rigidbody::Pose pose) {
        const Object* parent = object.Parent();
        if (!parent) {
            return IsAt(object, pose);
        }
        const Frame& frame = FrameOf(*parent);
        return Distance((frame.world * object.LocalMatrix(frame.rect)).origin, pose.position) < TeleportDistance &&
               std::abs(object.localRotation + frame.rotation - pose.rotation) < TeleportDegrees;
    }

    /// What `Place` does, with the same arithmetic as `Object::SetPosition` and `Object::SetRotation`, but with the
    /// parent's part taken from `parentFrames` when no body that the step moves lies above the object.
    void PlaceAfterStep(Object& object, Rigidbody::Pose pose) {
        const Frame* frame = object.Parent() ? &FrameOf(*object.Parent()) : nullptr;
        if (!frame || frame->movesWithBody) {
            Place(object, pose);
            return;
        }
        object.anchoredPosition = {};
        const Vec2 anchor = object.LocalMatrix(frame->rect).origin;
        object.anchoredPosition = frame->world.Inverse() * pose.position - anchor;
        object.localRotation = pose.rotation - frame->rotation;
    }

    static void Teleport(b2Body& body, const Object& object) {
        body.SetTransform(ToBox(object.Position()), object.Rotation() * RadiansPerDegree);
        body.SetAwake(true);
    }

    /// For drawing, puts moving objects between their last two steps; a fraction of 1 puts them back.
    void ShowPoses(float fraction) {
        for (const auto& [object, position, rotation] : std::exchange(displaced, {})) {
            object->anchoredPosition = position;
            object->localRotation = rotation;
        }
        for (Rigidbody* rigidbody : rigidbodies) {
            Object& object = rigidbody->Root();
            if (fraction < 1 && !rigidbody->IsResting() && IsAt(object, rigidbody->current)) {
                const auto [from, to] = std::pair{rigidbody->previous, rigidbody->current};
                displaced.emplace_back(&object, object.anchoredPosition, object.localRotation);
                Place(object, {Lerp(from.position, to.position, fraction), Lerp(from.rotation, to.rotation, fraction)});
            }
        }
    }

    void Prepare(Rigidbody& rigidbody) {
        const Object& object = rigidbody.Root();
        if (!rigidbody.body) {
            b2BodyDef definition;
            definition.type = rigidbody.kinematic ? b2_kinematicBody : b2_dynamicBody;
            definition.linearDamping = rigidbody.linearDamping;
            definition.angularDamping = rigidbody.angularDamping;
            definition.gravityScale = rigidbody.gravityScale;
            rigidbody.body = world.CreateBody(&definition);
            rigidbody.SetVelocity(std::exchange(rigidbody.startVelocity, {}),
                                  std::exchange(rigidbody.startAngularVelocity, 0));
        } else if (IsStillAt(object, rigidbody.current)) {
            return;
        }
        Teleport(*rigidbody.body, object);
        rigidbody.current = {object.Position(), object.Rotation()};
    }

    void Prepare(Collider& collider) {
        if (collider.kind == Collider::Kind::QueryOnly) {
            return;
        }
        const Object& object = collider.Root();
        if (b2Body* body = collider.ownBody;
            body && !IsStillAt(object, {FromBox(body->GetPosition()), body->GetAngle() / RadiansPerDegree})) {
            WakeNeighbours(*body);
            Teleport(*body, object);
        }
        if (!collider.fixtures.empty() || collider.ownBody) {
            return;
        }
        collider.rigidbody = object.GetInParents<Rigidbody>();
        if (collider.rigidbody && collider.rigidbody->body) {
            AddFixtures(collider, *collider.rigidbody->body, IntoBody(object, collider.rigidbody->Root()),
                        collider.rigidbody->mass);
        } else if (!collider.rigidbody) {
            const b2BodyDef definition;
            collider.ownBody = world.CreateBody(&definition);
            Teleport(*collider.ownBody, object);
            AddFixtures(collider, *collider.ownBody, IntoBody(object, object), 0);
        }
    }

    static void WakeNeighbours(b2Body& body) {
        for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
            edge->other->SetAwake(true);
        }
    }

    static void AddFixtures(Collider& collider, b2Body& body, const Affine& intoBody, float mass) {
        const Shape shape = collider.shape.Transformed(intoBody);
        b2FixtureDef definition;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        definition.isSensor = collider.kind == Collider::Kind::Trigger;
        definition.friction = collider.friction;
        definition.restitution = collider.bounciness;
        // Mass is given through density, as Box2D works it out anew whenever the body's type changes.
        definition.density = definition.isSensor || shape.Area() <= 0 ? 0 : mass / shape.Area();
        const auto add = [&](const b2Shape& part) {
            definition.shape = &part;
            collider.fixtures.push_back(body.CreateFixture(&definition));
        };
        for (const Circle& circle : shape.circles) {
            b2CircleShape part;
            part.m_p = ToBox(circle.centre);
            part.m_radius = circle.radius;
            add(part);
        }
        for (const Polygon& piece : shape.pieces) {
            if (!IsLargeEnough(piece)) {
                continue;
            }
            std::array<b2Vec2, b2_maxPolygonVertices> corners{};
            std::ranges::transform(piece.points, corners.begin(), ToBox);
            b2PolygonShape part;
            part.Set(corners.data(), static_cast<int>(piece.points.size()));
            add(part);
        }
    }

    void Prepare(Joint& joint) {
        if (joint.joint) {
            return;
        }
        joint.hadConnectedBody = joint.hadConnectedBody || joint.connectedBody;
        const Rigidbody* own = joint.Root().Get<Rigidbody>();
        b2Body* other = !joint.hadConnectedBody ? ground : joint.connectedBody ? joint.connectedBody->body : nullptr;
        if (!own || !own->body || !other || other == own->body) {
            return;
        }
        const auto inBody = [](const Object& object, Vec2 point) { return ToBox(IntoBody(object, object) * point); };
        const auto create = [&](auto& definition) {
            definition.bodyA = other;
            definition.bodyB = own->body;
            definition.localAnchorA = other == ground ? ToBox(joint.connectedAnchor)
                                                      : inBody(joint.connectedBody->Root(), joint.connectedAnchor);
            definition.localAnchorB = inBody(joint.Root(), joint.anchor);
            definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&joint);
            joint.joint = world.CreateJoint(&definition);
            own->body->SetAwake(true);
        };
        if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
            b2RevoluteJointDef definition;
            const float arm = (inBody(joint.Root(), joint.anchor) - CentreOfMass(*own->body)).Length();
            definition.enableMotor = hinge->friction > 0;
            hinge->frictionTorque = definition.maxMotorTorque = hinge->friction * own->mass *
                                                                world.GetGravity().Length() * own->gravityScale *
                                                                std::max(arm, MinFrictionArm);
            create(definition);
            hinge->limitsFriction = hinge->frictionTorque > 0;
        } else {
            b2DistanceJointDef definition;
            definition.length = definition.maxLength =
                std::max(static_cast<const RopeJoint&>(joint).maxLength, 2 * b2_linearSlop);
            definition.minLength = 0;
            definition.collideConnected = true;
            create(definition);
        }
    }

    /// The way down; none when there is no way down.
    std::optional<b2Vec2> Down() const {
        b2Vec2 down = world.GetGravity();
        if (down.Normalize() == 0) {
            return std::nullopt;
        }
        return down;
    }

    /// From the hinge to the body's centre of mass.
    static b2Vec2 Arm(b2Joint& joint) { return joint.GetBodyB()->GetWorldCenter() - joint.GetAnchorB(); }

    /// A zero-speed motor is friction that could hold a body still above its hinge, where the least push would
    /// topple a real one; so there it never takes more than a share of the torque with which gravity turns the body.
    void LimitFrictionAbove(HingeJoint& hinge, const std::optional<b2Vec2>& down) const {
        auto& revolute = static_cast<b2RevoluteJoint&>(*hinge.joint);
        b2Body& body = *revolute.GetBodyB();
        float torque = hinge.frictionTorque;
        if (const b2Vec2 arm = Arm(revolute); down && b2Dot(arm, *down) < 0 && arm.Length() > LeastBalanceArm) {
            const float gravity = body.GetMass() * world.GetGravity().Length() * body.GetGravityScale();
            torque = std::min(torque, MostFrictionAbove * gravity * std::abs(b2Cross(arm, *down)));
        }
        // A new torque wakes the body, and would keep it from ever falling asleep were it to change at every step; so
        // it changes by steps, but never stays so far above the share of gravity's that it could hold the body.
        if (const float current = revolute.GetMaxMotorTorque();
            current > FrictionSlack * torque || std::abs(torque - current) > FrictionStep * hinge.frictionTorque) {
            revolute.SetMaxMotorTorque(torque);
        }
    }

    /// A body left on one fixed hinge with its centre of mass within a few degrees of straight above it would stand
    /// there, or take seconds to start falling; a real one tips off at once.
    void TipIfBalanced(b2Body& body) const {
        if (body.GetType() != b2_dynamicBody) {
            return;
        }
        int fixed = 0;
        b2Joint* only = nullptr;
        for (b2JointEdge* edge = body.GetJointList(); edge; edge = edge->next) {
            if (edge->other->GetType() == b2_staticBody) {
                ++fixed;
                only = edge->joint;
            }
        }
        const auto* hinge = fixed == 1 && only->GetType() == e_revoluteJoint
                                ? dynamic_cast<const HingeJoint*>(reinterpret_cast<Joint*>(only->GetUserData().pointer))
                                : nullptr;
        const std::optional<b2Vec2> way = hinge && hinge->tip > 0 ? Down() : std::nullopt;
        if (!way) {
            return;
        }
        const b2Vec2 arm = Arm(*only);
        const b2Vec2 down = *way;
        const float length = arm.Length();
        const float speed = hinge->tip * RadiansPerDegree;
        if (length <= LeastBalanceArm || -b2Dot(arm, down) / length < std::cos(BalanceDegrees * RadiansPerDegree) ||
            std::abs(body.GetAngularVelocity()) >= speed) {
            return;
        }
        // Gravity turns it the way of the arm crossed with the way down.
        const float lean = b2Cross(arm, down) / length;
        const float side = std::abs(lean) > ExactBalance ? std::copysign(1.0f, lean) : Random().Range(0, 2) * 2 - 1;
        body.SetAngularVelocity(side * speed);
        body.SetLinearVelocity(body.GetLinearVelocityFromWorldPoint(body.GetWorldCenter()) +
                               side * speed * b2Cross(1.0f, arm));
        body.SetAwake(true);
    }

    /// Box2D only knows it while the body is dynamic.
    static b2Vec2 CentreOfMass(const b2Body& body) {
        b2Vec2 weighted{0, 0};
        float mass = 0;
        for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2MassData part{};
            fixture->GetMassData(&part);
            weighted += part.mass * part.center;
            mass += part.mass;
        }
        return mass > 0 ? (1 / mass) * weighted : weighted;
    }

    static void Announce(const Ref<Collider>& to, const Ref<Collider>& other, const Touch& touch) {
        if (!to || !other || !to->IsRunning() || !other->IsRunning()) {
            return;
        }
        Guarded([&] {
            if (to->kind == Collider::Kind::Trigger || other->kind == Collider::Kind::Trigger) {
                to->onTriggerEnter(*other);
            } else {
                to->onCollisionEnter({*other, touch.point, touch.relativeSpeed});
            }
        });
    }

    bool ShouldCollide(b2Fixture* firstFixture, b2Fixture* secondFixture) override {
        const Collider& first = ColliderOf(*firstFixture);
        const Collider& second = ColliderOf(*secondFixture);
        return (first.collidesWith & second.layer) && (second.collidesWith & first.layer) &&
               (!first.depth || !second.depth || first.depth == second.depth) &&
               std::ranges::none_of(first.ignored, [&](const Ref<Collider>& ignored) { return ignored == &second; });
    }

    static std::pair<Collider*, Collider*> PairOf(b2Contact& contact) {
        return std::minmax({&ColliderOf(*contact.GetFixtureA()), &ColliderOf(*contact.GetFixtureB())});
    }

    void BeginContact(b2Contact* contact) override {
        // A pair stays in the table to the end of the step, so one piece taking over from another is not a new touch.
        const auto [entry, isNew] = touchCounts.try_emplace(PairOf(*contact), 0);
        ++entry->second;
        if (!isNew) {
            return;
        }
        b2Body& first = *contact->GetFixtureA()->GetBody();
        b2Body& second = *contact->GetFixtureB()->GetBody();
        b2WorldManifold manifold{};
        contact->GetWorldManifold(&manifold);
        const b2Vec2 point = contact->GetManifold()->pointCount > 0 ? manifold.points[0] : second.GetPosition();
        const b2Vec2 velocity =
            first.GetLinearVelocityFromWorldPoint(point) - second.GetLinearVelocityFromWorldPoint(point);
        touches.push_back({ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()), FromBox(point),
                           velocity.Length()});
    }

    void EndContact(b2Contact* contact) override {
        if (const auto pair = PairOf(*contact); --touchCounts[pair] == 0 && !world.IsLocked()) {
            touchCounts.erase(pair);
        }
    }

    void SayGoodbye(b2Joint* joint) override {
        reinterpret_cast<Joint*>(joint->GetUserData().pointer)->joint = nullptr;
    }

    void SayGoodbye(b2Fixture* fixture) override { std::erase(ColliderOf(*fixture).fixtures, fixture); }

    /// Gives a hinge through the centre of mass some friction too, so that a wheel does not spin for ever.
    static constexpr float MinFrictionArm = 0.25f;
    /// A centre of mass nearer the hinge than this balances as a wheel on its axle does, any way round.
    static constexpr float LeastBalanceArm = 0.02f;
    static constexpr float BalanceDegrees = 5;
    /// Of gravity's torque, above the hinge.
    static constexpr float MostFrictionAbove = 0.5f;
    /// The share of its friction by which a hinge's torque changes, at least, and how far it may lie above what it
    /// should be: with half of gravity's torque above the hinge, that stays below gravity's.
    static constexpr float FrictionStep = 0.02f;
    static constexpr float FrictionSlack = 1.5f;
    /// What rounding leaves of a lean in a body that stands straight up.
    static constexpr float ExactBalance = 1e-5f;

    b2Body* ground;
    std::map<std::pair<Collider*, Collider*>, int> touchCounts;  ///< Touching pairs of pieces, by pair of colliders.
    std::unordered_map<const Object*, Frame> parentFrames;
    std::pair<const Object* const, Frame>* lastFrame = nullptr;  ///< The one looked up last.
    std::vector<Touch> touches;
    std::vector<std::tuple<Object*, Vec2, float>> displaced;
};

void Collider::SetCollidesWith(LayerMask layers) {
    collidesWith = layers;
    Refilter();
}

void Collider::SetDepth(std::optional<int> value) {
    depth = value;
    Refilter();
}

void Collider::Refilter() {
    for (b2Fixture* fixture : fixtures) {
        fixture->Refilter();
        fixture->GetBody()->SetAwake(true);
    }
}

void Collider::OnEnable() {
    PhysicsWorld::Get().colliders.push_back(this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Rigidbody::SetKinematic(bool value) {
    mayBalance = mayBalance || (kinematic && !value);
    kinematic = value;
    if (body) {
        body->SetType(value ? b2_kinematicBody : b2_dynamicBody);
    }
}

void Rigidbody::SetVelocity(Vec2 linear, float degreesPerSecond) {
    if (body) {
        body->SetLinearVelocity(ToBox(linear));
        body->SetAngularVelocity(degreesPerSecond * RadiansPerDegree);
    } else {
        startVelocity = linear;
        startAngularVelocity = degreesPerSecond;
    }
}

bool Rigidbody::IsResting() const {
    return !body || !body->IsAwake();
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().rigidbodies.push_back(this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Joint::OnEnable() {
    PhysicsWorld::Get().joints.push_back(this);
}

void Joint::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Physics::SetGravity(float downwards) {
    PhysicsWorld::Get().world.SetGravity({0, -downwards});
}

void Physics::IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    for (const auto& [collider, other] : {std::pair{&first, &second}, std::pair{&second, &first}}) {
        std::erase_if(collider->ignored, [other](const Ref<Collider>& each) { return !each || each == other; });
        if (ignore) {
            collider->ignored.emplace_back(other);
        }
        collider->Refilter();
    }
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    for (Collider* collider : PhysicsWorld::Get().colliders) {
        if ((collider->layer & layers) && collider->WorldShape().DistanceTo(centre) <= radius + SeamWidth) {
            found.push_back(collider);
        }
    }
    return found;
}

}  // namespace Engine
