/*
 * Provides what the first-move tutorials share: a tapping hand from the pool and an orderly end.
 * SetUp has to come first, because FetchHand reads the controller it stores. PointAt then moves
 * the hand as often as needed, and Complete hides it and reports to whoever began the tutorial.
 */
#include "Game/Puzzle/Tutorials/GameTut.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Look/Theme.h"
#include "Game/Puzzle/Flow/GameController.h"

namespace {
constexpr auto HandAddress = "HandTut";

/// A hand that taps its object's position again and again, sending out a ring each time.
void BuildHand(Object& root) {
    // Offsets the hand's picture so that the fingertip, not the picture's centre, meets the root's
    // position. The finger lands at 0.35 s, the moment the ring begins to grow.
    constexpr Vec2 FromFingertip{0.3f, -0.62f};
    constexpr Vec2 Lift{0.16f, -0.26f};
    root.SetActive(false);
    root.sortingGroup = Look::Order::BoardEffects;
    Object& ring = root.AddChild("Ring");
    ring.Add<Engine::SpriteRenderer>("tutorial/ring");
    Object& hand = root.AddChild("Hand");
    hand.Add<Engine::SpriteRenderer>("tutorial/hand");
    root.Add<Engine::Animator>()
        .State("Tap")
        .Move(hand, FromFingertip + Lift, FromFingertip, {{0, 0}, {0.35f, 1}, {0.55f, 1}, {1.1f, 0}})
        .Scale(ring, {{0.35f, 0.5f}, {1.1f, 1.3f, Engine::Ease::Out}})
        .Alpha(ring, {{0.3f, 0}, {0.4f, 1}, {1.1f, 0}})
        .Loop();
}

}  // namespace

void GameTut::SetUp(Game::GameController& controller, Action whenFinished) {
    gameController = controller;
    onFinished = std::move(whenFinished);
}

Task<> GameTut::FetchHand() {
    if (!handObj) {
        // The wait is bound to the current attempt, so a hand that arrives after its end is not
        // taken up here.
        const auto request = Game::Pool::GameObjectSpawner::Instance->GetAsync(HandAddress);
        handObj = (co_await Engine::WithCancellation(request, gameController->WhileAttemptLasts()))->Root();
    }
}

void GameTut::PointAt(Vec2 position) {
    if (handObj) {
        handObj->SetPosition(position);
        handObj->SetActive(true);
    }
}

void GameTut::Complete() {
    Messenger::RemoveListeners(this);
    // Both members are emptied before they are used, so a repeated call finds nothing to do and
    // the callback runs at most once per SetUp, even if it leads back here.
    if (const Ref<Object> hand = std::exchange(handObj, nullptr)) {
        hand->SetActive(false);
    }
    Invoke(std::exchange(onFinished, {}));
}

void Game::Tutorials::Register() {
    Assets::RegisterTemplate(HandAddress, BuildHand);
}
