/*
 * Ties two blocks together with a chain of small physics segments and draws the rope as three
 * strands along it. Layout() makes the hooks and strands that the other methods rely on;
 * ApplyProperties() then finds the blocks by name, hangs a hook on each and fixes the rope's
 * length. The chain is built when a round is about to start, and OnLateUpdate() lays the strands
 * through the segments wherever physics has moved them. Once a hook is gone or inactive, the chain
 * and the joint between the blocks are removed.
 */
#include "Game/Puzzle/SpecialObjects/BlockRope.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Effects/Feedbacks.h"
#include "Platform/Json.h"

#include <nlohmann/json.hpp>

using Game::Level::PropertyData;

namespace {
constexpr float SegmentLength = 0.3f;
/// Light, so that the chain only follows: one joint between the blocks bears the load.
constexpr float SegmentMass = 0.02f;
constexpr float SegmentDamping = 3;
constexpr float ReportEverySeconds = 0.25f;
constexpr float ReportedDistance = 0.25f;

// Takes both points in world space and stores each in the local space of its own object. The joint
// is added to `own`, and `other` must have a Rigidbody.
template <std::derived_from<Engine::Joint> Kind>
Kind& Join(Object& own, Vec2 ownPoint, const Object& other, Vec2 otherPoint) {
    auto& joint = own.Add<Kind>();
    joint.anchor = own.WorldMatrix().Inverse() * ownPoint;
    joint.connectedBody = other.Require<Engine::Rigidbody>();
    joint.connectedAnchor = other.WorldMatrix().Inverse() * otherPoint;
    return joint;
}

/// The two elements of the list `member` in the JSON text of a property.
Json PairIn(const PropertyData& properties, const char* key, const char* member) {
    // A missing property reads as an empty object and a missing member as null, so both end in the
    // same failure as a list of the wrong length.
    const Json list = Platform::ReadJson<Json>(properties.Get(key, "{}"), key).value(member, Json());
    if (!list.is_array() || list.size() != 2) {
        Fail("a rope's \"{}\" needs two \"{}\"", key, member);
    }
    return list;
}

/// The same line with every corner cut off.
std::vector<Vec2> Rounded(const std::vector<Vec2>& line) {
    std::vector<Vec2> rounded;
    rounded.reserve(2 * line.size());
    rounded.push_back(line.front());
    for (std::size_t index = 1; index < line.size(); ++index) {
        rounded.push_back(Lerp(line[index - 1], line[index], 0.25f));
        rounded.push_back(Lerp(line[index - 1], line[index], 0.75f));
    }
    rounded.push_back(line.back());
    return rounded;
}

/// A line that crosses `line` from side to side, as the twist of a rope does.
std::vector<Vec2> Zigzag(std::vector<Vec2> line) {
    constexpr float Reach = 0.045f;
    // What `Vec2::Rotated` works out for a quarter turn either way, once.
    static const std::array<std::pair<float, float>, 2> turns{
        std::pair{std::cos(90 * Engine::RadiansPerDegree), std::sin(90 * Engine::RadiansPerDegree)},
        std::pair{std::cos(-90 * Engine::RadiansPerDegree), std::sin(-90 * Engine::RadiansPerDegree)}};
    for (std::size_t index = 0; index + 1 < line.size(); ++index) {
        const Vec2 along = (line[index + 1] - line[index]).Normalized();
        const auto [cos, sin] = turns[index % 2];
        // Even points move to one side and odd ones to the other. Each direction is taken before
        // either of its points has moved, and the last point stays in place.
        line[index] += Vec2{along.x * cos - along.y * sin, along.x * sin + along.y * cos} * Reach;
    }
    return line;
}

}  // namespace

void BlockRope::Layout() {
    const std::array looks{std::pair{0x7a4a1eu, 0.14f}, std::pair{0xe8c078u, 0.09f}, std::pair{0xa8722eu, 0.025f}};
    for (std::size_t index = 0; index < strands.size(); ++index) {
        strands[index] = Root().Add<Engine::LineRenderer>();
        strands[index]->color = Color::Hex(looks[index].first);
        strands[index]->width = looks[index].second;
    }
    for (Ref<Object>& hook : hooks) {
        hook = Root().AddChild("Hook");
        hook->Add<Engine::SpriteRenderer>("objects/hook", 5);
    }
    collideFB = Root().Add<Engine::FeedbackSequence>();
    collideFB->Add<FeedbackAudioPlayer>("rope_creak", 0.5f);
}

// Writes what ApplyProperties() reads: block names, and hook positions relative to the map's root,
// so they hold wherever the map stands.
PropertyData BlockRope::Properties() const {
    Json names, points;
    for (std::size_t index = 0; index < 2; ++index) {
        const Vec2 point = hooks[index]->Position() - levelMap->Root().Position();
        names.push_back(connectedObjects[index]->Root().name);
        points.push_back({{"x", point.x}, {"y", point.y}});
    }
    return {{{"ConnectedObjects", Json{{"strings", names}}.dump()}, {"Hooks", Json{{"vectors", points}}.dump()}}};
}

void BlockRope::ApplyProperties(const PropertyData& properties) {
    const Json names = PairIn(properties, "ConnectedObjects", "strings");
    const Json points = PairIn(properties, "Hooks", "vectors");
    const std::vector<Ref<Block>> blocks = levelMap->OriginBlocks();
    for (std::size_t index = 0; index < 2; ++index) {
        // The first block with the name is taken, so the names of tied blocks need to be unique in
        // the map.
        const auto block =
            std::ranges::find_if(blocks, [&](const Ref<Block>& each) { return names[index] == each->Root().name; });
        if (block == blocks.end()) {
            Fail("a rope is tied to the unknown block {}", names[index].dump());
        }
        connectedObjects[index] = *block;
        // Also the starting point from which ReportMovement() measures how far the hook has gone.
        lastHookPositions[index] = levelMap->Root().Position() + Vec2{points[index].at("x"), points[index].at("y")};
        hooks[index]->SetPosition(lastHookPositions[index]);
        // Under its block the hook moves along with it, and it is through the hooks that IsTied()
        // notices a block that has gone.
        hooks[index]->SetParent((*block)->Root(), true);
    }
    // One above the higher of the two blocks, so the rope is sorted over both.
    Root().sortingGroup = std::max(connectedObjects[0]->Order(), connectedObjects[1]->Order()) + 1;
    length = Distance(lastHookPositions[0], lastHookPositions[1]);
}

void BlockRope::OnEnable() {
    Messenger::AddListener<EventKey::OnLevelPreStart>(this, [this](auto&) { BuildSegments(); });
}

void BlockRope::OnDisable() {
    Messenger::RemoveListeners(this);
}

bool BlockRope::IsTied() const {
    return std::ranges::all_of(hooks, [](const Ref<Object>& hook) { return hook && hook->IsActive(); });
}

void BlockRope::BuildSegments() {
    // Every pre-start event leads here, so the old chain goes first; otherwise a second event
    // would double the segments and the joint.
    RemoveSegments();
    if (!IsTied()) {
        return;
    }
    const Vec2 from = hooks[0]->Position();
    const Vec2 to = hooks[1]->Position();
    // At least the designed length, and more if the hooks are already further apart, so the joint
    // below does not start out overstretched.
    const float span = std::max(length, Distance(from, to));
    // A span of 1 gives 3 + 1 = 4 segments, 0.25 apart. The added one keeps the spacing below
    // SegmentLength and the count above zero.
    const int count = static_cast<int>(span / SegmentLength) + 1;
    // Hooks that are nearer than the rope is long get a chain that sags in a V.
    const Vec2 across = (to - from).Normalized().Rotated(to.x >= from.x ? -90 : 90);
    // Each side of the V is half the span: with a span of 5 and hooks 3 apart, the sag is sqrt(25
    // - 9) / 2 = 2, and each side is 2.5 long. The lower bound keeps a rounding error on a taut
    // rope from reaching the root as a negative number.
    const float sag = std::sqrt(std::max(span * span - Dot(to - from, to - from), 0.0f)) / 2;
    const auto knot = [&](int index) {
        const float share = static_cast<float>(index) / static_cast<float>(count);
        // The factor is 0 at both hooks and 1 halfway, which gives the V its point.
        return Lerp(from, to, share) + across * (sag * (1 - std::abs(2 * share - 1)));
    };

    Object* previous = &connectedObjects[0]->Root();
    for (int index = 0; index < count; ++index) {
        Object& segment = *segments.emplace_back(Root().AddChild("Segment"));
        segment.SetPosition(Lerp(knot(index), knot(index + 1), 0.5f));
        auto& body = segment.Add<Engine::Rigidbody>();
        body.mass = SegmentMass;
        body.linearDamping = body.angularDamping = SegmentDamping;
        segment.Add<Engine::Collider>(Engine::Circle{SegmentLength / 2}, PhysicsLayer::Rope).SetCollidesWith(0);
        // Each segment hangs at its first knot from the one before, the first from block 0. The
        // joint after the loop closes the chain at block 1.
        Join<Engine::HingeJoint>(segment, knot(index), *previous, knot(index));
        previous = &segment;
    }
    Join<Engine::HingeJoint>(*previous, to, connectedObjects[1]->Root(), to);
    auto& limit = Join<Engine::RopeJoint>(connectedObjects[0]->Root(), from, connectedObjects[1]->Root(), to);
    limit.maxLength = span;
    // This joint sits on a block, not on the rope, so destroying the segments would leave it
    // behind; it is kept here for RemoveSegments().
    blockJoints.emplace_back(limit);
}

void BlockRope::RemoveSegments() {
    for (const Ref<Object>& segment : std::exchange(segments, {})) {
        segment->Destroy();
    }
    for (const Ref<Component>& joint : std::exchange(blockJoints, {})) {
        // The joint may have gone already, together with its block.
        if (joint) {
            joint->DestroyComponent();
        }
    }
}

void BlockRope::OnLateUpdate() {
    // A block that is hammered takes the rope with it.
    std::vector<Vec2> points;
    if (IsTied()) {
        const Engine::Affine toLocal = Root().WorldMatrix().Inverse();
        const std::array hookPositions{hooks[0]->Position(), hooks[1]->Position()};
        points.reserve(segments.size() + 2);
        points.push_back(toLocal * hookPositions[0]);
        for (const Ref<Object>& segment : segments) {
            // Segments are direct children of the rope, so their positions are already in its
            // local space; only the hooks, which sit under the blocks, need converting.
            points.push_back(segment->anchoredPosition);
        }
        points.push_back(toLocal * hookPositions[1]);
        ReportMovement(hookPositions);
    } else {
        // The points stay empty here, so the strands are emptied below as well.
        RemoveSegments();
    }
    // A rope at rest keeps the lines that it has.
    if (std::exchange(laidThrough, points) == points) {
        return;
    }
    if (!points.empty()) {
        // Each pass doubles the number of points, so 10 become 40.
        points = Rounded(Rounded(points));
    }
    strands[0]->points = strands[1]->points = points;
    strands[2]->points = Zigzag(std::move(points));
}

void BlockRope::ReportMovement(const std::array<Vec2, 2>& hookPositions) {
    // The time is checked again for the second hook, so a report for the first silences it, and at
    // most one sound plays per interval.
    for (std::size_t index = 0; index < 2 && Time::Now() - collideDetectTime >= ReportEverySeconds; ++index) {
        const Vec2 position = hookPositions[index];
        const bool isOnBoard = Game::Tormelk::Config::BoardArea.Contains(position - levelMap->Root().Position());
        // The distance is measured from the last reported place, not from the last frame, so slow
        // movement adds up: three steps of 0.1 make 0.3 and are reported.
        if (isOnBoard && Distance(position, lastHookPositions[index]) > ReportedDistance) {
            lastHookPositions[index] = position;
            collideDetectTime = Time::Now();
            PlayCollideFB();
        }
    }
}
