/*
 * Sets up one zone of a map, opens it, and empties it at the end. CreateZone puts the zone in its
 * place and adds the board and its cover before Build fills it with pins; Unlock needs that cover
 * to exist. Unlock clears the flag before it broadcasts, so listeners already find the zone open.
 */
#include "Game/GameModes/Adventure/LevelZone.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"
#include "Game/GameModes/Adventure/Veil.h"
#include "Game/Puzzle/Board/Board.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/Pin.h"

namespace Game::Level {
namespace {

constexpr float SecondsBetweenHoles = 0.02f;
/// Leaves the board as much room for the HUD as in the main mode.
constexpr Vec2 CameraOffset{0, -0.25f};

}  // namespace

Task<> LevelZone::CreateZone(const ZoneMap* map) {
    ID = map->id;
    AddHolders();
    Root().At(map->position);
    Root().AddChild(Board_Key).Add<Board>().Layout();
    veil = Root().AddChild("Cover").Add<VeilZone>();
    return Build(map, Pin::Address);
}

Vec2 LevelZone::Focus() const {
    return Root().Position() + CameraOffset;
}

void LevelZone::Unlock() {
    isLocked = false;
    veil->Hide();
    Messenger::Broadcast<EventKey::OnZoneUnlocked>(*this);
}

Task<> LevelZone::HideAllHole() {
    // Works on a copy, so changes to the holes during the waits cannot upset the loop.
    for (const Ref<Hole>& hole : std::vector(holes)) {
        const Ref<Bolt> bolt = hole->ConnectedBolt();
        if (bolt) {
            bolt->Detach();
        }
        co_await Delay(SecondsBetweenHoles, WhileEnabled());
        hole->Hide();
        if (bolt) {
            bolt->Root().SetActive(false);
        }
    }
}

}  // namespace Game::Level
