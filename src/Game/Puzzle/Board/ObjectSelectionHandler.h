#pragma once

#include "Game/Prelude.h"

class Block;
class Bolt;
class HoleSpot;

namespace Game::Level {
class LevelMap;
}

namespace Game::Tormelk {

/// Turns taps into moves: one on a bolt lifts it, and one on a free hole screws it in there. It sits on or below a
/// level controller, and plays the current map of that controller's spawner.
class ObjectSelectionHandler final : public Component {
public:
    static inline Ref<ObjectSelectionHandler> Instance;

    Ref<Bolt> Current;  ///< The lifted bolt.
    bool active = false;
    bool canSelectLockedHole = true;

    /// Whether a bolt can go in at that point: the board hole is empty, and each block over it has a hole lined up.
    static bool IsSpotValid(Vec2 position);

    bool TakesTaps() const;
    /// Drops a lifted bolt, and ignores taps until the guard goes, whatever pauses and resumes meanwhile.
    ScopeGuard Suspend();

    void OnBoltSelected(Bolt& bolt);
    void OnHoleSelected(HoleSpot& hole);
    void OnTouchOutside();

    /// The next bolt that the player taps. It is left lifted, but is not `Current`.
    Task<Ref<Bolt>> WaitForBolt(CancellationToken cancellation = {});
    /// The front block under the player's next press on one.
    Task<Ref<Block>> WaitForBlock(CancellationToken cancellation = {});

    void OnCreate() override;

private:
    Ref<Level::LevelMap> CurrentMap() const;
    Block* PressedBlock() const;
    void DropCurrent();

    int suspensions = 0;
};

}  // namespace Game::Tormelk
