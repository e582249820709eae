/*
 * Leads the player through the first move: the hand shows a hole with a bolt, then, once a bolt is
 * selected, a free hole. Start fetches the hand before it listens for anything. A completed
 * action, a finished game or a newly prepared level ends the tutorial through Complete.
 */
#include "Game/Puzzle/Tutorials/NormalGameTut.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"
#include "Game/Puzzle/Flow/GameController.h"

void NormalGameTut::SetUp(Game::GameController& controller, Action whenFinished) {
    // Closes a tutorial still open from the round before, including its callback, so that
    // listeners are not added twice.
    Complete();
    GameTut::SetUp(controller, std::move(whenFinished));
    Start().Forget();
}

Task<> NormalGameTut::Start() {
    co_await FetchHand();
    PointAtHole(true);
    Bolt::onSelected.Add(this, [this](Bolt&) { PointAtHole(false); });
    Messenger::AddListener<EventKey::OnPostAction>(this, [this](Bolt&) { Complete(); });
    Messenger::AddListener<EventKey::OnGamePaused>(this, [this](bool) {
        // Pausing alone does not end the tutorial; it ends only if the game is finished by then.
        if (gameController->isFinished) {
            Complete();
        }
    });
    Messenger::AddListener<EventKey::OnLevelPrepared>(this, [this] { Complete(); });
}

void NormalGameTut::PointAtHole(bool withBolt) {
    // The cast is to a reference, so it throws if the level's map is of another kind. Empty
    // entries are skipped, the first match wins, and with no match the hand stays where it was.
    const auto& map = dynamic_cast<Game::Level::NormalLevelMap&>(*gameController->LevelSpawner().CurrentLevelMap());
    for (const auto& hole : map.holes) {
        if (hole && (hole->ConnectedBolt() != nullptr) == withBolt) {
            return PointAt(hole->Root().Position());
        }
    }
}

void NormalGameTut::Complete() {
    // This event is separate from the Messenger, whose listeners the base class removes, so it
    // needs its own removal.
    Bolt::onSelected.RemoveAll(this);
    GameTut::Complete();
}
