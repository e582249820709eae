#include "Game/GameModes/Tormelks/BlockCounter.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Flow/GameController.h"

void BlockCounter::OnCreate() {
    Messenger::AddListener<EventKey::OnLevelCreated>(this, [this](const Game::LevelSession& session) {
        if (session.retryCount == 0) {
            totalCollectedBlock = 0;
        }
    });
    // This event comes before the map is destroyed and before the reward is worked out, in any order of listeners.
    Messenger::AddListener<EventKey::OnRoundFinished>(this, [this](const Game::LevelSession& session) {
        const Game::GameController& level = *Ref(Root().GetInParents<Game::GameController>());
        // A level that is being started meanwhile has no round yet.
        if (&session != level.Session.get()) {
            return;
        }
        const auto map = level.LevelSpawner().CurrentLevelMap();
        totalCollectedBlock += static_cast<int>(map->OriginBlocks().size() - map->Blocks().size());
    });
}
