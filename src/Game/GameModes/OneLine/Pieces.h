#pragma once

#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Label.h"
#include "Game/Look/Theme.h"
#include "Game/Prelude.h"

// What a OneLine figure is made of. All of it lies below the map's object and goes with it.
namespace Game::OneLine {

/// A bolt around which the stroke turns. It tells the bus when it is pressed, and when the finger comes onto it.
class Node final : public Component {
public:
    void Layout();
    Vec2 GetPosition() const { return Root().Position(); }
    /// Marks it as the node from which the stroke goes on.
    void SetNotice(bool shown) const { noticeObj->SetActive(shown); }
    void Shake() const;

private:
    Ref<Object> head;
    Ref<Object> noticeObj;
};

/// How many travels a path has left.
class TravelInfoView final : public Component {
public:
    void Layout();
    void Set(int travelCount) const;

private:
    Ref<Engine::Label> travelText;
};

/// A groove between two nodes.
class Path final : public Component {
public:
    Ref<Node> first;
    Ref<Node> last;
    bool oneWayOnly = false;  ///< From `first` to `last`.
    int maxTravelCount = 1;
    int travelCount = 0;

    /// Draws it between its ends.
    void SetUp();
    bool CanTravel() const { return travelCount < maxTravelCount; }
    /// Travelled as often as it has to be.
    bool IsReady() const { return !CanTravel(); }
    bool IsValid(const Node& a, const Node& b) const;
    void Travel();

private:
    Ref<TravelInfoView> travelView;
};

/// One segment of the stroke.
class LineHandler final : public Component {
public:
    Ref<Node> startNode;
    Ref<Node> lastNode;  ///< None while its end follows the finger.

    void SetUp(Node& start);
    /// The names of its two nodes, "A_B".
    std::string ID() const;
    void SetCurrentPos(Vec2 world);
    /// A segment on a path that has to be travelled again is paler, and lies under the one that follows.
    void SetLastPoint(Node& node, bool finishesPath);

private:
    void Paint(Look::Tone tone, int order);

    std::array<Ref<Engine::LineRenderer>, 3> lines;  ///< Edge, body and gloss.
};

}  // namespace Game::OneLine
