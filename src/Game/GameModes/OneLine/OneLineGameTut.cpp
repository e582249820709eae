/*
 * Guides the first stroke with a hand that rests on the first node until a node is pressed, then
 * keeps dragging from there to a neighbour in the list. The listeners added in `Start` drive it: a
 * press restarts the drag, and a drawn line, a newly prepared level or the end of the game
 * completes the tutorial.
 */
#include "Game/GameModes/OneLine/OneLineGameTut.h"

#include "Engine/Animation/Animator.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/GameModes/OneLine/OneLineLevelMap.h"
#include "Game/Puzzle/Flow/GameController.h"

using namespace Game::OneLine;

void OneLineGameTut::SetUp(Game::GameController& controller, Action whenFinished) {
    // Ends a run that may still be going before the base takes the new controller and callback.
    Complete();
    GameTut::SetUp(controller, std::move(whenFinished));
    Start().Forget();
}

Task<> OneLineGameTut::Start() {
    co_await FetchHand();
    // The cast to a reference throws if the current map is of another type, and `at` below throws
    // for a figure with fewer than two nodes.
    const auto& map = dynamic_cast<OneLineLevelMap&>(*gameController->LevelSpawner().CurrentLevelMap());
    firstNode = map.nodes.at(0);
    nextNode = map.nodes.at(1);
    PointAt(firstNode->GetPosition());
    Messenger::AddListener<EventKey::OnNodeSelected>(this, [this](Node& node) {
        // The hand goes to the second node, unless that is the one pressed; then it goes back to
        // the first.
        const Ref<Node> target = nextNode == &node ? firstNode : nextNode;
        Demonstrate(node.GetPosition(), target->GetPosition(), demonstration.Restart()).Forget();
    });
    Messenger::AddListener<EventKey::OnLineCreated>(this, [this](LineHandler&) { Complete(); });
    Messenger::AddListener<EventKey::OnLevelPrepared>(this, [this] { Complete(); });
    Messenger::AddListener<EventKey::OnGameFinished>(this,
                                                     [this](Game::LevelSession&, bool, ELoseReason) { Complete(); });
}

// The loop has no exit of its own: it ends through the token, which each wait receives. One round
// takes 0.7 + 0.77 + 0.7, about 2.2 seconds.
Task<> OneLineGameTut::Demonstrate(Vec2 from, Vec2 to, CancellationToken token) {
    constexpr float RestSeconds = 0.7f;
    constexpr float PassSeconds = 1 / 1.3f;
    const auto drag = [this, from, to](float share) { PointAt(Lerp(from, to, share)); };
    while (true) {
        drag(0);
        co_await Delay(RestSeconds, token);
        co_await Engine::Tween(PassSeconds, drag, token, Clock::Scaled);
        co_await Delay(RestSeconds, token);
    }
}

void OneLineGameTut::Complete() {
    // The base knows nothing of the drag, so it is stopped here, or the hand would go on moving.
    demonstration.Cancel();
    GameTut::Complete();
}
