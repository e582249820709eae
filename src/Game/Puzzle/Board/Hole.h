#pragma once

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Look/Theme.h"
#include "Game/Prelude.h"

class Block;
class Bolt;

enum class EHole { Block, Board, Tray };

/// Something that a bolt can stand in.
class Hole : public Component {
public:
    static constexpr auto DisableEffect = "HoleDisableEffect";

    int Group = 0;
    int ID = 0;  ///< Its pin's id, or a colour in the colour modes.
    int HoleLevel = 0;
    bool Active = false;  ///< Takes taps.
    EHole type = EHole::Block;

    /// The holes that reach into the circle of a bolt's size around a point.
    static std::vector<Hole*> AllAt(Vec2 point);

    Vec2 GetPosition() const { return Root().Position(); }
    Bolt* ConnectedBolt() const { return connectedBolt.Get(); }
    void SetConnectedBolt(Bolt* bolt);
    void SetColor(int id, Look::Tone material);
    void SetColor(int id, Color color);

    /// Takes it off the board in a puff.
    virtual void Hide();

protected:
    Ref<Engine::SpriteMask> mask;  ///< Lets one see through while no bolt is in the way.

private:
    Ref<Bolt> connectedBolt;
};

struct HoleData {
    int id = 0;
    bool isLocked = false;
};

/// A hole in the board.
class HoleSpot : public Hole {
public:
    static constexpr auto Address = "Prefabs/Hole.prefab";
    static inline Event<HoleSpot&> onSelected;

    HoleData data;
    std::vector<Engine::Sprite> specialMarkSprites{"board/mark_star", "board/mark_triangle"};  ///< From level 1 on.

    void Layout();
    void SetUp(int id, int holeLevel, Vec2 position, bool isLocked);
    void Unlock();
    virtual void Select();

private:
    Ref<Object> lockObj;
    Ref<Engine::SpriteRenderer> markSR;
};

/// A hole through a block.
class HoleBlock final : public Hole {
public:
    static constexpr auto Address = "Prefabs/HoleInBlock.prefab";

    Ref<::Block> Block;

    void Layout();
    void SetUp(Vec2 position, ::Block& block);
};
