#include "Floors.h"

#include "Engine/Graphics/Painter.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Config.h"
#include "Platform/Host.h"

#include <box2d/box2d.h>

namespace {
namespace Config = Game::Tormelk::Config;

b2Vec2 ToBox(Vec2 point) {
    return {point.x, point.y};
}

/// Lets pieces meet as the game's layers allow, and blocks only within their depth layer, as the game does at any
/// depth.
class SameLayer final : public b2ContactFilter {
public:
    /// A fixture's user data: its block's depth layer plus one, or 0 for a piece that meets every depth.
    static b2FixtureUserData Of(std::optional<int> layer) {
        b2FixtureUserData data;
        data.pointer = layer ? static_cast<std::uintptr_t>(*layer) + 1 : 0;
        return data;
    }

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        const b2Filter &one = first->GetFilterData(), &other = second->GetFilterData();
        const std::uintptr_t depth = first->GetUserData().pointer, otherDepth = second->GetUserData().pointer;
        return (one.maskBits & other.categoryBits) && (other.maskBits & one.categoryBits) &&
               (depth == 0 || otherDepth == 0 || depth == otherDepth);
    }
};

/// What the game gives the fixtures of a collider.
struct Surface {
    Engine::LayerMask layer;
    float friction = Config::SurfaceFriction;
    float bounciness = 0;
    bool isSensor = false;
    std::optional<int> depth;

    static Surface Of(const Engine::Collider& collider) {
        const Block* block = Block::Of(collider);
        return {collider.layer, collider.friction, collider.bounciness,
                collider.kind == Engine::Collider::Kind::Trigger, block ? std::optional(block->Order()) : std::nullopt};
    }
};

void AddFixtures(b2Body& body, const Engine::Shape& shape, const Surface& surface, float mass) {
    b2FixtureDef fixture;
    fixture.density = surface.isSensor || shape.Area() <= 0 ? 0 : mass / shape.Area();
    fixture.friction = surface.friction;
    fixture.restitution = surface.bounciness;
    fixture.isSensor = surface.isSensor;
    fixture.userData = SameLayer::Of(surface.depth);
    fixture.filter.categoryBits = static_cast<std::uint16_t>(surface.layer);
    // The ropes' segments only hang: the game lets them touch nothing.
    fixture.filter.maskBits = surface.layer == PhysicsLayer::Rope ? 0 : 0xffff;
    for (const auto& [radius, centre] : shape.circles) {
        b2CircleShape circle;
        circle.m_radius = radius;
        circle.m_p = ToBox(centre);
        fixture.shape = &circle;
        body.CreateFixture(&fixture);
    }
    for (const auto& [points] : shape.pieces) {
        std::vector<b2Vec2> corners;
        std::ranges::transform(points, std::back_inserter(corners), ToBox);
        b2PolygonShape polygon;
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        fixture.shape = &polygon;
        body.CreateFixture(&fixture);
    }
}

/// A body that stands still, or one that moves as the rigid body does, at rest and awake or asleep as it is now.
b2Body& AddBody(b2World& world, const Engine::Rigidbody* rigidbody) {
    b2BodyDef definition;
    if (rigidbody) {
        definition.type = rigidbody->IsKinematic() ? b2_kinematicBody : b2_dynamicBody;
        definition.linearDamping = rigidbody->linearDamping;
        definition.angularDamping = rigidbody->angularDamping;
        definition.gravityScale = rigidbody->gravityScale;
        definition.awake = !rigidbody->IsResting();
    }
    return *world.CreateBody(&definition);
}

/// The game gives a hinge through the centre of mass some friction too, as if it lay this far from it.
constexpr float LeastFrictionArm = 0.25f;

/// Passes everything on, and can repeat the draw calls of a frame.
class Recorder final : public Platform::Renderer {
public:
    explicit Recorder(Platform::Renderer& real) : target(real) {}

    Platform::TextureId CreateTexture(Platform::PixelSize size) override { return target.CreateTexture(size); }
    void DestroyTexture(Platform::TextureId texture) override { target.DestroyTexture(texture); }
    void Upload(Platform::TextureId texture, int x, int y, const Platform::Bitmap& pixels) override {
        target.Upload(texture, x, y, pixels);
    }
    Platform::Bitmap ReadFrame() override { return target.ReadFrame(); }
    void Clear(Platform::PixelRect area) override { target.Clear(area); }
    Platform::TextureId CreateCanvas(Platform::PixelSize size) override { return target.CreateCanvas(size); }
    void DrawInto(Platform::TextureId canvas) override { target.DrawInto(canvas); }
    std::uint64_t Frame() const override { return target.Frame(); }
    bool Holds(std::uint64_t frame) const override { return target.Holds(frame); }
    void Draw(Platform::TextureId texture, std::span<const Platform::Vertex> vertices, std::span<const int> indices,
              std::optional<Platform::PixelRect> clip) override {
        if (isRecording) {
            calls.emplace_back(
                [this, texture, clip, points = std::vector(vertices.begin(), vertices.end()),
                 order = std::vector(indices.begin(), indices.end())] { target.Draw(texture, points, order, clip); });
        }
        target.Draw(texture, vertices, indices, clip);
    }

    bool isRecording = true;
    std::vector<std::function<void()>> calls;

private:
    Platform::Renderer& target;
};

}  // namespace

std::function<void()> BareBox2D(const std::vector<const Game::Level::BoardMap*>& maps) {
    struct Simulation {
        b2World world{{0, -Config::Gravity}};
        SameLayer filter;
        float unsimulated = 0;
    };
    const auto simulation = std::make_shared<Simulation>();
    b2World& world = simulation->world;
    world.SetContactFilter(&simulation->filter);
    // Every piece that the simulation holds: the blocks, the bolts' shanks, the collector and the ropes' segments; by
    // the object that holds the rigid body, or the collider when there is none.
    std::map<const Object*, b2Body*> bodies;
    for (const Game::Level::BoardMap* map : maps) {
        for (const Engine::Collider* collider : map->Root().GetAllInChildren<Engine::Collider>(false)) {
            if (!collider->IsRunning() || collider->kind == Engine::Collider::Kind::QueryOnly) {
                continue;
            }
            const Engine::Rigidbody* rigidbody = collider->Root().GetInParents<Engine::Rigidbody>();
            b2Body*& body = bodies[rigidbody ? &rigidbody->Root() : &collider->Root()];
            if (!body) {
                body = &AddBody(world, rigidbody);
            }
            AddFixtures(*body, collider->WorldShape(), Surface::Of(*collider), rigidbody ? rigidbody->mass : 0);
        }
    }
    // A block turns on its bolt's shank, which it does not touch, against the friction that the game gives the hinge.
    for (const Game::Level::BoardMap* map : maps) {
        for (const Ref<Bolt>& bolt : map->bolts) {
            if (!bolt->IsAttached()) {
                continue;
            }
            for (const Ref<Block>& block : bolt->connectedBlocks) {
                b2Body& body = *bodies.at(&block->Root());
                const b2Vec2 point = ToBox(bolt->Root().Position());
                b2RevoluteJointDef hinge;
                hinge.Initialize(bodies.at(&bolt->Root()), &body, point);
                hinge.enableMotor = true;
                hinge.maxMotorTorque = Config::HingeFriction * block->rb->mass * Config::Gravity *
                                       std::max((body.GetWorldCenter() - point).Length(), LeastFrictionArm);
                world.CreateJoint(&hinge);
            }
        }
    }
    // The ropes: each segment hangs from the one before it, and a limit keeps the tied blocks within the rope's length.
    for (const Game::Level::BoardMap* map : maps) {
        for (const Engine::Joint* joint : map->Root().GetAllInChildren<Engine::Joint>(false)) {
            if (!joint->IsRunning() || !joint->connectedBody) {
                continue;
            }
            b2Body* own = bodies.at(&joint->Root());
            b2Body* other = bodies.at(&joint->connectedBody->Root());
            const b2Vec2 ownPoint = ToBox(joint->Root().WorldMatrix() * joint->anchor);
            const b2Vec2 otherPoint = ToBox(joint->connectedBody->Root().WorldMatrix() * joint->connectedAnchor);
            if (const auto* limit = dynamic_cast<const Engine::RopeJoint*>(joint)) {
                b2DistanceJointDef definition;
                definition.Initialize(other, own, otherPoint, ownPoint);
                definition.length = definition.maxLength = std::max(limit->maxLength, 2 * b2_linearSlop);
                definition.minLength = 0;
                definition.collideConnected = true;
                world.CreateJoint(&definition);
            } else {
                b2RevoluteJointDef definition;
                definition.bodyA = other;
                definition.bodyB = own;
                definition.localAnchorA = other->GetLocalPoint(otherPoint);
                definition.localAnchorB = own->GetLocalPoint(ownPoint);
                world.CreateJoint(&definition);
            }
        }
    }
    return [simulation] {
        float& unsimulated = simulation->unsimulated;
        for (unsimulated += 1.0f / 60; unsimulated >= Time::DefaultFixedStep; unsimulated -= Time::DefaultFixedStep) {
            simulation->world.Step(Time::DefaultFixedStep, 12, 6);
        }
    };
}

DrawTimings TimeDrawing(int frames) {
    Platform::Display& screen = Platform::Screen();
    Recorder recorder(screen.BeginFrame());
    Engine::Painter painter(recorder);
    const int drawCalls = painter.DrawFrame(screen.Resolution());
    recorder.isRecording = false;
    recorder.ReadFrame();
    const auto time = [&](const std::function<void()>& draw) {
        return Timings::Of(frames, [&] {
            screen.BeginFrame();
            draw();
            recorder.ReadFrame();
        });
    };
    const Platform::PixelSize size = screen.Resolution();
    const auto clear = [&] { recorder.Clear({0, 0, size.width, size.height}); };
    const double clearAndReadBack = time(clear).Mean();
    const auto drawing = [&](Timings timings) {
        for (double& each : timings.milliseconds) {
            each -= clearAndReadBack;
        }
        return timings;
    };
    return {drawing(time([&] {
                painter.RedrawAll();
                painter.DrawFrame(screen.Resolution());
            })),
            drawing(time([&] {
                clear();
                std::ranges::for_each(recorder.calls, &std::function<void()>::operator());
            })),
            drawCalls};
}
