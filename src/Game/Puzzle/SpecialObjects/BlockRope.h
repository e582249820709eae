#pragma once

#include "Engine/Animation/Feedback.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Game/Puzzle/SpecialObjects/SpecialObject.h"

class Block;

/// Ties two blocks together, so that one that is freed hangs from the other.
class BlockRope final : public SpecialObject {
public:
    void Layout();
    Game::Level::PropertyData Properties() const override;
    void ApplyProperties(const Game::Level::PropertyData& properties) override;
    void OnBlocksRestored() override { BuildSegments(); }
    void PlayCollideFB() { collideFB->Play(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

private:
    /// Lays the chain between the hooks as they are now, so that tying it on never jerks a block.
    void BuildSegments();
    void RemoveSegments();
    bool IsTied() const;
    /// Plays the creak when a hook on the board has moved far since it last did.
    void ReportMovement(const std::array<Vec2, 2>& hookPositions);

    std::array<Ref<Block>, 2> connectedObjects;
    std::array<Ref<Object>, 2> hooks;
    std::array<Vec2, 2> lastHookPositions;
    std::vector<Ref<Object>> segments;
    std::vector<Vec2> laidThrough;  ///< The points through which the lines were last laid.
    std::vector<Ref<Component>> blockJoints;
    std::array<Ref<Engine::LineRenderer>, 3> strands;  ///< A dark one, a lighter one on it, and the twist.
    Ref<Engine::FeedbackSequence> collideFB;
    float length = 0;
    double collideDetectTime = 0;
};
