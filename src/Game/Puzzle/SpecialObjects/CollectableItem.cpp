/*
 * Lets the player pick up pieces that lie under the blocks. A tap goes through `Select` to
 * `Collect`, which plays the subclass's effect, announces the item, calls `OnCollected` and at
 * last hides it. The zone key also checks once a second whether it is free, and so needs no tap.
 * Nothing can be collected before `OnGameStart`.
 */
#include "Game/Puzzle/SpecialObjects/CollectableItem.h"

#include "Engine/UI/Input.h"
#include "Game/Database/WorldData.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Outside/VibrationService.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Flow/Controller.h"

namespace {
constexpr float ItemRadius = 0.5f;
constexpr float TapRadius = 0.2f;
constexpr float CollectSeconds = 1.9f;

// The picture may be destroyed while the config loads, so it is passed as a `Ref` and tested after
// the wait.
Task<> ShowWorldKey(Ref<Engine::SpriteRenderer> picture) {
    const int world = Game::Controller::Instance->CurrentLevelSession->World;
    const Asset<WorldData> worlds = co_await WorldDataHandler::GetConfig();
    if (picture) {
        picture->sprite = worlds->Get(world).itemSrite;
    }
}

}  // namespace

void CollectableItem::Layout() {
    Root().sortingGroup = BoardOrder::UnderBlocks;
    Root().Add<Engine::SpriteRenderer>("effects/glow").size = Vec2::All(3.4f * ItemRadius);
    main = Root().AddChild("Figure").Add<Engine::SpriteRenderer>();
    main->size = Vec2::All(2 * ItemRadius);
    shaker = Shaker(main->Root(), {.pause = 0, .seconds = 0.15f, .stillSeconds = 0.04f, .amplitude = 0.05f});
    // It lies under the pins, which keep their taps.
    Root().Add<Engine::TapArea>(TapPriority::Hole - 1, TapRadius).onPress.Add(this, &CollectableItem::Select);
}

void CollectableItem::Select() {
    IsBlocked() ? shaker.Shake() : Collect().Forget();
}

bool CollectableItem::IsBlocked() const {
    const auto* map = Root().GetInParents<Game::Level::LevelMap>();
    // An item outside a map counts as unlocked. Only the inner half of its radius, 0.25, has to be
    // clear, so a block over its rim does not hold it back.
    return (map && map->IsLocked()) || !Block::AllAt(Root().Position(), ItemRadius / 2).empty();
}

Task<> CollectableItem::Collect() {
    // The order matters: a try before the start leaves `isCollected` alone, so the item can still
    // be won later. After that the exchange lets a single call through, although taps and the
    // timer may both ask while the effect runs.
    if (!isActivated || std::exchange(isCollected, true)) {
        co_return;
    }
    co_await ShowEffect();
    Messenger::Broadcast<EventKey::OnCollectableItemCollected>(*this);
    OnCollected();
    if (!IsDestroyed()) {
        Root().SetActive(false);
    }
}

void CollectableItem::OnEnable() {
    Messenger::AddListener<EventKey::OnGameStart>(this, [this] { isActivated = true; });
}

void CollectableItem::OnDisable() {
    Messenger::RemoveListeners(this);
}

void ZoneKey::OnEnable() {
    CollectableItem::OnEnable();
    looking.Repeat(1, [this] {
        if (!IsBlocked()) {
            Collect().Forget();
        }
    });
    ShowWorldKey(main).Forget();
}

void ZoneKey::OnDisable() {
    CollectableItem::OnDisable();
    looking.Stop();
}

Task<> ZoneKey::ShowEffect() {
    const Ref<KeyItemEffect> effect = co_await Game::Pool::Take<KeyItemEffect>(CollectEffect);
    if (IsDestroyed()) {
        // Ends `Collect` as well, so a destroyed key is never announced as collected.
        throw Engine::Cancelled{};
    }
    effect->Active(Root().Position()).Active(main->sprite);
    // The effect now carries the key's sprite, so the one on the board is hidden while it plays.
    main->SetEnabled(false);
    co_await Delay(CollectSeconds, WhileAlive());
}

void ZoneKey::OnCollected() {
    Sound::Controller::PlayOneShot("lock_open");
    Service::VibrationService::Vibrate();
}

void ZoneKeyToken::OnEnable() {
    ShowWorldKey(picture).Forget();
}
