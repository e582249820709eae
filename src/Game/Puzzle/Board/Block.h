#pragma once

#include "Engine/Physics/Physics.h"
#include "Game/Prelude.h"

class Hole;
struct BlockShape;

/// A plank of any shape. Two bolts hold it still, on one it swings, and with none it falls.
class Block final : public Component {
public:
    static inline Event<Block&> onSelected;

    int ColorID = 0;
    Ref<Engine::Rigidbody> rb;
    Ref<Engine::Collider> collider;
    Ref<Object> hole;              ///< The holder of its holes.
    std::vector<Ref<Hole>> holes;  ///< Those cut into it.

    static Block& Build(Object& root, const BlockShape& shape);
    /// The block that a collider belongs to, if it is a block's.
    static Block* Of(const Engine::Collider& collider);
    /// The blocks that reach into a circle.
    static std::vector<Block*> AllAt(Vec2 centre, float radius = 0);

    /// Its depth layer. Only blocks of one layer collide.
    int Order() const { return Root().sortingGroup.value_or(0); }

    /// Readies it for play: still, and in its layer's colour.
    void Init();
    void ActivePhysics() { rb->SetKinematic(false); }
    /// Pins it to a point of the world.
    Engine::HingeJoint& AddHole(Vec2 position);
    /// Collects it where it is and takes it off the board, as the hammer does. The round may end inside this call.
    void KnockOff();
    /// Puts it back into play, at rest.
    void Restore(Vec2 position, float rotation);
    void Clear();
    void Select() { onSelected(*this); }

    void OnLateUpdate() override;

private:
    Ref<Object> shadow;
    Vec2 pictureCentre;
    /// Where the shadow was last laid: it falls one way in the world, so it moves only as the block turns.
    std::optional<std::pair<float, Vec2>> shadowTurnAndScale;
};
