/*
 * Keeps a verifier's list of bolts in step with its own map. The handlers are registered by their
 * base-class names, but virtual dispatch reaches the derived versions, so a subclass need only
 * override them.
 */
#include "Game/GameModes/Colours/ColourPieces.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"

namespace Game::Colours {

void PieceVerifier::OnEnable() {
    Messenger::AddListener<EventKey::OnLevelPrepared>(this, &PieceVerifier::OnLevelPrepared);
    Messenger::AddListener<EventKey::OnHoleSpawn>(this, &PieceVerifier::OnHoleSpawn);
    Messenger::AddListener<EventKey::OnBoltSpawn>(this, &PieceVerifier::OnBoltSpawn);
    Messenger::AddListener<EventKey::OnAfterAction>(this, &PieceVerifier::OnBoltAttached);
}

void PieceVerifier::OnDisable() {
    Messenger::RemoveListeners(this);
}

void PieceVerifier::OnLevelPrepared() {
    bolts.clear();
}

void PieceVerifier::OnHoleSpawn(Hole& hole, Level::LevelMap& map) {
    // The event names the map it concerns, and pieces of another map are passed over.
    if (&map.Root() == &Root()) {
        OnOwnHole(hole);
    }
}

void PieceVerifier::OnBoltSpawn(Bolt& bolt, Level::LevelMap& map) {
    if (&map.Root() == &Root()) {
        bolts.emplace_back(bolt);
    }
}

}  // namespace Game::Colours
