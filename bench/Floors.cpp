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

/// Lets blocks meet only within their depth layer, as the game does at any depth, and lets every block meet the bolts.
class SameLayer final : public b2ContactFilter {
public:
    /// A fixture's user data: its block's depth layer plus one, or 0 for a bolt.
    static b2FixtureUserData Of(std::optional<int> layer) {
        b2FixtureUserData data;
        data.pointer = layer ? static_cast<std::uintptr_t>(*layer) + 1 : 0;
        return data;
    }

    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        const std::uintptr_t one = first->GetUserData().pointer, other = second->GetUserData().pointer;
        return one == 0 || other == 0 || one == other;
    }
};

void AddFixtures(b2Body& body, const Engine::Shape& shape, std::optional<int> layer) {
    b2FixtureDef fixture;
    fixture.density = Config::BlockMass / shape.Area();
    fixture.friction = Config::SurfaceFriction;
    fixture.userData = SameLayer::Of(layer);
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

Timings BareBox2D(const std::vector<const Game::Level::BoardMap*>& maps, int frames) {
    b2World world({0, -Config::Gravity});
    SameLayer filter;
    world.SetContactFilter(&filter);
    std::map<const Block*, b2Body*> bodies;
    for (const Game::Level::BoardMap* map : maps) {
        for (const Ref<Block>& block : map->blocks) {
            b2BodyDef definition;
            definition.type = b2_dynamicBody;
            definition.linearDamping = Config::LinearDamping;
            definition.angularDamping = Config::AngularDamping;
            AddFixtures(*(bodies[block.Get()] = world.CreateBody(&definition)), block->collider->WorldShape(),
                        block->Order());
        }
    }
    for (const Game::Level::BoardMap* map : maps) {
        for (const Ref<Bolt>& bolt : map->bolts) {
            if (!bolt->IsAttached()) {
                continue;
            }
            const b2BodyDef definition;
            b2Body* post = world.CreateBody(&definition);
            AddFixtures(*post, Engine::Circle{Config::ShankRadius, bolt->Root().Position()}, std::nullopt);
            for (const Ref<Block>& block : bolt->connectedBlocks) {
                b2RevoluteJointDef hinge;
                hinge.Initialize(post, bodies.at(block.Get()), ToBox(bolt->Root().Position()));
                world.CreateJoint(&hinge);
            }
        }
    }
    float unsimulated = 0;
    return Timings::Of(frames, [&] {
        for (unsimulated += 1.0f / 60; unsimulated >= Time::DefaultFixedStep; unsimulated -= Time::DefaultFixedStep) {
            world.Step(Time::DefaultFixedStep, 12, 6);
        }
    });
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
