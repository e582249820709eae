/*
 * Drives the physics world through colliders built by two helpers, lets the stage's driver advance
 * time, then checks overlap queries, positions and callback counts. Bodies, floors and queries
 * share one layer, so they can all touch and be found. Tests that destroy colliders hold them as
 * Ref, since the objects go while the test still runs.
 */
#include "Engine/Physics/Physics.h"
#include "support/Stage.h"

namespace {
using Engine::Collider;
using Engine::Polygon;
using Engine::Rigidbody;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Physics = Stage;

constexpr Engine::LayerMask Solid = 1;
// The outline runs round a 2 by 2 square and back along the inside, leaving walls 0.4 thick and a
// hollow that is open at the top.
const Polygon Cup{{{-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {0.6f, 1}, {0.6f, -0.6f}, {-0.6f, -0.6f}, {-0.6f, 1}}};

Collider& AddBody(Vec2 position, Engine::Shape shape) {
    Object& object = Scenes::Active().AddChild("Body").At(position);
    object.Add<Rigidbody>();
    return object.Add<Collider>(std::move(shape), Solid);
}

Collider& AddFloor(Collider::Kind kind) {
    return Scenes::Active().AddChild("Floor").At({0, -3}).Add<Collider>(Polygon::Box({20, 1}), Solid, kind);
}

TEST_F(Physics, AConcaveBodyKeepsItsHollowAndEntersATriggerOnce) {
    Collider& cup = AddBody({}, Cup);
    ASSERT_GT(cup.shape.pieces.size(), 1u);
    EXPECT_THAT(Engine::Physics::OverlapPoint({0, 0.5f}, Solid), testing::IsEmpty());
    // The point above lies in the hollow; this circle of radius 0.7 passes the inner walls at 0.6.
    // The collider must be listed once, however many of its pieces are touched.
    EXPECT_THAT(Engine::Physics::OverlapCircle({0, 0}, 0.7f, Solid), testing::ElementsAre(&cup));

    int entries = 0;
    AddFloor(Collider::Kind::Trigger).onTriggerEnter.Add([&](Collider&) { ++entries; });
    driver.Wait(2);
    // The floor's centre is at -3, so a cup below -6 has passed right through the trigger.
    EXPECT_LT(cup.Root().Position().y, -6);
    EXPECT_EQ(entries, 1);
}

TEST_F(Physics, ABadPolygonIsAnError) {
    const std::pair<Polygon, const char*> cases[] = {
        {{{{0, 0}, {1, 1}, {1, 0}, {0, 1}}}, "crosses itself"},
        {{{{0, 0}, {1, 0}, {2, 0}}}, "no area"},
        {{{{0, 0}, {1, 0}, {NAN, 1}}}, "not a number"},
    };
    for (const auto& [polygon, message] : cases) {
        EXPECT_THAT([&] { Engine::Shape{polygon}; }, ThrowsMessage<std::exception>(HasSubstr(message)));
    }
}

TEST_F(Physics, AListenerMayDestroyItsOwnObjectAndOthersThatTouchedInTheSameStep) {
    for (const Collider::Kind kind : {Collider::Kind::Solid, Collider::Kind::Trigger}) {
        const Ref<Collider> floor = AddFloor(kind);
        const std::vector<Ref<Collider>> cups{AddBody({-2, 0}, Cup), AddBody({2, 0}, Cup)};
        int calls = 0;
        // Both cups start at the same height and so reach the floor in one step. The first call
        // destroys all three objects, and the other contact must then be dropped, which keeps
        // calls at 1.
        const auto destroyAll = [&](const auto&) {
            ++calls;
            for (const Ref<Collider>& each : {floor, cups[0], cups[1]}) {
                each->Root().Destroy();
            }
        };
        floor->onTriggerEnter.Add(destroyAll);
        floor->onCollisionEnter.Add(destroyAll);
        driver.Wait(1.5f);
        EXPECT_EQ(calls, 1);
        EXPECT_THAT(Engine::Physics::OverlapCircle({}, 100, Solid), testing::IsEmpty());
    }
}

TEST_F(Physics, ASleepingBodyFallsWhenWhatBearsItIsRemovedMovedOrIgnored) {
    const std::function<void(Collider & floor, Collider & box)> ways[] = {
        [](Collider& floor, Collider&) { floor.SetEnabled(false); },
        [](Collider& floor, Collider&) { floor.Root().At({50, 0}); },
        [](Collider& floor, Collider& box) { Engine::Physics::IgnoreCollision(floor, box); },
    };
    for (const auto& takeAway : ways) {
        const Ref<Collider> floor = AddFloor(Collider::Kind::Solid);
        const Ref<Collider> box = AddBody({0, -1.9f}, Polygon::Box({1, 1}));
        driver.Wait(2);
        // A box still in motion would fall anyway and prove nothing about waking.
        ASSERT_TRUE(box->Root().Require<Rigidbody>().IsResting());
        takeAway(*floor, *box);
        driver.Wait(1);
        EXPECT_LT(box->Root().Position().y, -4);
        floor->Root().Destroy();
        box->Root().Destroy();
    }
}

TEST_F(Physics, ABodyMovedWhileTimeStandsStillIsFoundThereAndFallsFromThere) {
    const Ref<Collider> box = AddBody({}, Polygon::Box({1, 1}));
    driver.Wait(0.5f);
    Time::SetScale(0);
    // The first 0.5 s left the box with a falling speed. Zeroing it makes the last 0.2 s a fall
    // from rest, about 0.5 * 9.8 * 0.2 * 0.2 = 0.2, hence 4.8.
    box->Root().At({5, 5}).Require<Rigidbody>().SetVelocity({}, 0);
    driver.Wait(0.5f);
    EXPECT_THAT(Engine::Physics::OverlapPoint({5, 5}, Solid), testing::ElementsAre(box.Get()));
    Time::SetScale(1);
    driver.Wait(0.2f);
    EXPECT_EQ(box->Root().Position().x, 5);
    EXPECT_NEAR(box->Root().Position().y, 4.8f, 0.1f);
}

}  // namespace
