/*
 * Draws the parts of a figure and keeps the travel count of each path. A node announces presses
 * and touches on the bus; a path says whether it may be travelled and counts the travels; a
 * segment follows a position until it is pinned to the node reached. Lines keep their points in
 * the space of their own object, so world positions pass through Within() first. Nodes need their
 * positions before paths and segments are set up, because those copy them.
 */
#include "Game/GameModes/OneLine/Pieces.h"

#include "Engine/Animation/Animator.h"
#include "Engine/UI/Input.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/OneLine/Figure.h"
#include "Game/Look/Basics.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Skins.h"

namespace Game::OneLine {
namespace {
using Engine::LineRenderer;
using Engine::SpriteRenderer;
using Look::Tone;

/// Sorting orders. Each kind of line takes three, so that lines of one kind run together where they meet.
namespace Order {
constexpr int Groove = 0;
constexpr int FirstPass = 10;
constexpr int Stroke = 20;
constexpr int Loose = 30;
constexpr int Signs = 40;
constexpr int Nodes = BoardOrder::Bolts;
}  // namespace Order

constexpr float HeadSide = 0.42f;
constexpr float GrooveWidth = 0.2f;
constexpr Color GrooveEdge = Color::Hex(0xa96b35);
constexpr Color GrooveBed = Color::Hex(0xc98f52);
// Widest first. Paint() gives later lines a higher order, so the narrow ones show on top and the
// wide one remains as a rim.
constexpr std::array StrokeWidths{0.24f, 0.18f, 0.06f};

LineRenderer& AddLine(Object& object, std::vector<Vec2> points, float width, Color color = {}, int order = 0) {
    auto& line = object.Add<LineRenderer>();
    line.points = std::move(points);
    line.width = width;
    line.color = color;
    line.order = order;
    return line;
}

Vec2 Within(const Object& object, Vec2 world) {
    return object.WorldMatrix().Inverse() * world;
}

}  // namespace

void Node::Layout() {
    Object& root = Root();
    root.sortingGroup = Order::Nodes;
    auto& area = root.Add<Engine::TapArea>(TapPriority::Bolt, Figure::NodeRadius);
    area.onPress.Add(this, [this] { Messenger::Broadcast<EventKey::OnNodeSelected>(*this); });
    area.onEnter.Add(this, [this] { Messenger::Broadcast<EventKey::OnNodeTouched>(*this); });

    noticeObj = root.AddChild("Notice");
    noticeObj->SetActive(false);
    noticeObj->Add<SpriteRenderer>("one_line/marker");
    // The last key repeats the first scale, so the loop has no jump.
    noticeObj->Add<Engine::Animator>()
        .State("Pulse")
        .Scale(noticeObj, {{0, 0.85f}, {0.4f, 1.15f}, {0.8f, 0.85f}})
        .Loop();
    root.AddChild("Shadow").At({0.01f, -0.035f}).Add<SpriteRenderer>("board/bolt_shadow");
    head = root.AddChild("Head");
    auto& skin = head->Add<SpriteRenderer>("board/bolt_steel");
    skin.size = Vec2::All(HeadSide);
    Skins::ShowEquipped(EItemGroupType::Bolt, skin);
}

void Node::Shake() const {
    // Shakes just the head. GetPosition() reads the root, so a segment drawn to this node during
    // the shake still ends at its centre.
    ScriptExtension::Shake(head, 0.2f, 0.04f, 0.03f, {}, WhileAlive()).Forget();
}

void TravelInfoView::Layout() {
    Root().sortingGroup = Order::Signs;
    // Scales art units down to world units, so the 80 and 76 below are sizes in art units.
    Root().localScale = Vec2::All(1 / SpriteRenderer::ArtUnitsPerWorldUnit);
    Look::Icon(Root(), "kit/badge", 80);
    travelText = Look::Label(Root(), "", Look::Text::Body, Vec2::All(76));
}

void TravelInfoView::Set(int travelCount) const {
    travelText->SetText(std::to_string(travelCount));
    // A path of two travels shows 2, then 1, then nothing.
    Root().SetActive(travelCount > 0);
}

void Path::SetUp() {
    const Vec2 from = Within(Root(), first->GetPosition());
    const Vec2 to = Within(Root(), last->GetPosition());
    AddLine(Root(), {from, to}, GrooveWidth, GrooveEdge, Order::Groove);
    // 0.7 * 0.2 = 0.14 wide, which leaves 0.03 of the edge colour on either side.
    AddLine(Root(), {from, to}, 0.7f * GrooveWidth, GrooveBed, Order::Groove + 1);
    if (maxTravelCount > 1) {
        travelView = Root().AddChild("Travels").At(Lerp(from, to, 0.5f)).Add<TravelInfoView>();
        travelView->Layout();
        travelView->Set(maxTravelCount);
    }
    if (oneWayOnly) {
        // The badge, if there is one, has the middle. On a path from x = 0 to x = 2 it sits at 1
        // and the arrow at 1.44.
        Object& oneWayIndicator = Root().AddChild("Arrow").At(Lerp(from, to, travelView ? 0.72f : 0.5f));
        oneWayIndicator.localRotation = (to - from).Degrees();
        oneWayIndicator.Add<SpriteRenderer>("one_line/arrow", Order::Signs);
    }
}

bool Path::IsValid(const Node& a, const Node& b) const {
    // The travel goes from `a` to `b`. Swapped ends pass only on a path that is not one-way, and a
    // used-up path fails in both directions.
    return CanTravel() && ((first == &a && last == &b) || (!oneWayOnly && first == &b && last == &a));
}

void Path::Travel() {
    // The cap keeps the number of travels left from going below zero.
    travelCount = std::min(travelCount + 1, maxTravelCount);
    if (travelView) {
        travelView->Set(maxTravelCount - travelCount);
    }
}

void LineHandler::SetUp(Node& start) {
    startNode = start;
    const Vec2 point = Within(Root(), start.GetPosition());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // Both ends start on the node, so the line has no length until SetCurrentPos() moves the
        // second one. Paint() then sets colour and order.
        lines[index] = AddLine(Root(), {point, point}, StrokeWidths[index]);
    }
    Paint(Tone::Blue, Order::Loose);
}

std::string LineHandler::ID() const {
    return fmt::format("{}_{}", startNode->Root().name, lastNode ? lastNode->Root().name : "");
}

void LineHandler::SetCurrentPos(Vec2 world) {
    for (const Ref<LineRenderer>& line : lines) {
        line->points.back() = Within(Root(), world);
    }
}

void LineHandler::SetLastPoint(Node& node, bool finishesPath) {
    lastNode = node;
    SetCurrentPos(node.GetPosition());
    finishesPath ? Paint(Tone::Blue, Order::Stroke) : Paint(Tone::Grey, Order::FirstPass);
}

void LineHandler::Paint(Tone tone, int order) {
    const Look::Palette& palette = Look::PaletteOf(tone);
    const std::array colors{palette.edge, palette.bottom, palette.top};
    for (std::size_t index = 0; index < lines.size(); ++index) {
        lines[index]->color = colors[index];
        // Order::Stroke gives 20, 21 and 22: the edges of all finished segments lie below all
        // their bodies, so no rim cuts across a joint.
        lines[index]->order = order + static_cast<int>(index);
    }
}

}  // namespace Game::OneLine
