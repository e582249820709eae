#pragma once

#include "Engine/Physics/Physics.h"
#include "Game/Prelude.h"

class Block;

/// The zone below the board. A block that falls into it is collected.
class BlockCollector final : public Component {
public:
    static constexpr auto BlockCollectEffect = "BlockCollectedEffect";
    static constexpr auto MaterialToken = "BlockToken";

    /// Raised for each block collected, with the point below it from which its token flies to the count on screen.
    static inline Event<Vec2> onCollected;

    bool willStopBlock = false;  ///< It freezes blocks instead.

    void Layout();
    void OnUpdate() override;

private:
    void OnTriggerEnter(Engine::Collider& other);
    void Celebrate(Vec2 position);

    std::vector<Ref<Block>> falling;  ///< Collected, and switched off once they are far below.
    double time = 0;                  ///< Of the last effect.
};
