#pragma once

#include "Game/GameModes/OneLine/Pieces.h"

/// The stroke. It begins at a pressed node and follows the finger. Once it has a segment it cannot be taken back, and
/// waits at its last node while the finger is up.
class OneLineLogicHandler final : public Component {
public:
    using Node = Game::OneLine::Node;

    Ref<Node> CurrentNode;

    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnNodeSelected(Node& node);
    void OnNodeTouched(Node& node);
    /// Starts the next segment there.
    void RegisterNode(Node& node);
    /// The finished segments stay.
    void Clear();

    Ref<Game::OneLine::LineHandler> CurrentLine;
    bool hasSegment = false;
    bool active = false;
};
