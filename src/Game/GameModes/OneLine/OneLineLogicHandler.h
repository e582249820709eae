#pragma once

#include "Game/GameModes/OneLine/Pieces.h"

/// The stroke. It begins at a pressed node and follows the finger. Once it has a segment it cannot be taken back, and
/// waits at its last node while the finger is up.
class OneLineLogicHandler final : public Component {
public:
    using Node = Game::OneLine::Node;
    using LineHandler = Game::OneLine::LineHandler;

    Ref<Node> StartNode;
    Ref<Node> CurrentNode;
    /// The segment whose end follows the finger.
    Ref<LineHandler> CurrentLine;
    /// The nodes of the stroke, the last one at the back.
    std::vector<Ref<Node>> NodeStack;
    /// Every segment drawn in this round, in order. None is ever taken back.
    std::vector<Ref<LineHandler>> LineStack;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnNodeSelected(Node& node);
    void OnNodeTouched(Node& node);
    /// Makes it the end of the stroke, and starts the next segment there.
    void RegisterNode(Node& node);
    /// Forgets the stroke and its loose segment. The drawn segments stay.
    void Clear();

    bool active = false;
    /// Whether the finger's lifting has been seen to since the last node was reached.
    bool isNoticed = true;
};
