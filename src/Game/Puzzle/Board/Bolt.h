#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Physics/Physics.h"
#include "Game/Look/Theme.h"
#include "Game/Prelude.h"

class Block;
class HoleBlock;
class HoleSpot;
namespace Game::Level {
class LevelMap;
}

/// Stands in a board hole, and pins every block that has a hole at the same point.
class Bolt : public Component {
public:
    static constexpr auto Address = "Prefabs/Bolt.prefab";
    static constexpr auto ATTACK_ANIM = "Attach";
    static constexpr auto DETACH_ANIM = "Detach";
    static constexpr auto HIGHLIGHT_ANIM = "HighLight";
    static constexpr auto IDLE_ANIM = "idle";
    static constexpr auto DETACH_EFFECT = "ScrewDettachEffect";
    static constexpr auto ATTACH_EFFECT = "ScrewAttachEffect";
    static inline Event<Bolt&> onSelected;

    int ID = 0;  ///< Its pin's id, or a colour in the colour modes.
    int BoltLevel = 0;
    bool canSelect = true;
    Ref<HoleSpot> connectedHole;
    std::vector<Ref<Block>> connectedBlocks;
    Ref<Game::Level::LevelMap> levelMap;
    Ref<Engine::SpriteRenderer> mainSR;  ///< Its head.

    void Layout();

    bool IsAttached() const { return static_cast<bool>(connectedHole); }
    bool HoldsBlock() const;
    /// 1 while it is lifted over the other bolts, else 0.
    int SortingOrder() const;
    void SetSortingOrder(int order);

    virtual void Select();
    /// Without `attachedHole` it takes the board hole at `position`, and the blocks that have a hole there.
    virtual void SetUp(Vec2 position, Game::Level::LevelMap& map, HoleSpot* attachedHole = nullptr,
                       const std::vector<Ref<Block>>& blocks = {});
    /// Shows the player's skin.
    virtual void SetTexture();
    /// Holds exactly these blocks, whatever holes they have.
    virtual void Attach(HoleSpot& hole, bool playAnim, const std::vector<Ref<Block>>& blocks);
    virtual void Attach(HoleSpot& hole, bool playAnim);
    virtual void Detach();
    /// Takes it out of play.
    void Remove();

    void PlayIdleAnim();
    void PlayHightLightAnim();
    void PlayDetachAnim();
    void PlayAttachAnim(bool useEffect);

    void SetColor(int id, Look::Tone material);
    void SetColor(int id, Color color);

private:
    void Hold(Block& block);
    void AddAnimations();
    /// From 0, screwed in, to 1, lifted.
    void ShowLift(float lift);

    Ref<Engine::Animator> anim;
    Ref<Engine::Collider> collider;
    Ref<Engine::ParticleSystem> highLightPS;
    std::vector<Ref<Engine::HingeJoint>> connectedJoints;
    std::vector<Ref<HoleBlock>> connectedHoles;

    Ref<Object> figure;  ///< All that is seen, which trails behind when the bolt changes holes.
    Ref<Object> head;
    Ref<Object> thread;
    Ref<Object> shadow;
    Ref<Object> socket;
    Vec2 cameFrom;  ///< Relative to where it stands now.
};
