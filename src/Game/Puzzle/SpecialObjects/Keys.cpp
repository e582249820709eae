/*
 * Matches collected keys with locks that still need one. A key is won with its block or once
 * nothing covers it; `Collect` then broadcasts a package in which a free lock enters itself, and
 * sends a token flying there that unlocks it on arrival. Keys and locks share a tap area that
 * shakes them and shows a hint.
 */
#include "Game/Puzzle/SpecialObjects/Keys.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Effects/ResourceToken.h"
#include "Game/Screens/Common/Notices.h"

namespace {
constexpr float KeyHintPauseSeconds = 0.25f;
constexpr float LockHintPauseSeconds = 0.8f;
constexpr float HiddenKeyRadius = 0.5f;
/// Small, so that a key takes no tap that was meant for a bolt beside it.
constexpr float KeyTapRadius = 0.2f;
}  // namespace

void HintingObject::Layout(Engine::Sprite picture, std::string hintText, float secondsBetweenHints) {
    Object& figure = Root().AddChild("Figure");
    figure.Add<Engine::SpriteRenderer>(std::move(picture), 10);
    hint = std::move(hintText);
    pause = secondsBetweenHints;
    shaker = Shaker(figure, {.pause = 0, .seconds = 0.2f, .stillSeconds = 0.05f, .amplitude = 0.05f});
    AddCover(Root()).onPress.Add(this, &HintingObject::ShowTut);
}

void HintingObject::ShowTut() {
    // Taps within the pause are dropped and do not prolong it, so quick tapping does not pile up
    // notices.
    if (Time::Now() - lastHintTime < pause) {
        return;
    }
    lastHintTime = Time::Now();
    NoticePopUp::Open(hint, Root());
    shaker.Shake();
}

void HintingObject::OnDisable() {
    Messenger::RemoveListeners(this);
}

void ScrewLock::Layout() {
    Root().sortingGroup = BoardOrder::Covers;
    HintingObject::Layout("objects/lock", "Drop the key", LockHintPauseSeconds);
}

void ScrewLock::OnEnable() {
    Messenger::AddListener<EventKey::OnScrewKeyCollected>(this, [this](ScrewLockPackage& package) {
        // Each free lock overwrites the entry of the one before, so the last to answer gets the
        // key.
        if (!awaitsKey) {
            package.screwLock = this;
        }
    });
}

void ScrewLock::Unlock() {
    Root().SetActive(false);
    Game::Effect::Play(UnlockEffect, Root().Position());
}

void LockKey::Collect() {
    ScrewLockPackage package;
    // The package is read right after this call, so locks have to answer within the broadcast
    // itself.
    Messenger::Broadcast<EventKey::OnScrewKeyCollected>(package);
    Root().SetActive(false);
    const Ref<ScrewLock> lock = package.screwLock;
    if (!lock) {
        return;
    }
    // Set now and not on arrival, so that a second key won during the flight goes to another lock.
    lock->awaitsKey = true;
    // A key that fell with its block comes back up from the board's lower edge.
    const float lowest = levelMap->Root().Position().y + Game::Tormelk::Config::BoardArea.min.y;
    // With the lower edge at -8, a key that has fallen to -11 starts from -8, and one at -5 starts
    // where it is.
    const Vec2 from{Root().Position().x, std::max(Root().Position().y, lowest)};
    Sound::Controller::PlayOneShot("key_found");
    // The lock may vanish before the token is ready or while it flies, so each callback tests it
    // again.
    Game::Pool::GameObjectSpawner::Instance->Get(Token, [from, lock](Game::Pool::PoolObject& token) {
        if (!lock) {
            return;
        }
        token.Root().Require<ResourceToken>().Spawn(from, lock->Root(), [lock] {
            if (lock) {
                lock->Unlock();
            }
        });
    });
}

void ScrewKey::Layout() {
    HintingObject::Layout("objects/key", "Drop the key", KeyHintPauseSeconds);
    // Has to follow the base layout, which adds the tap area with the wider radius of a cover.
    Root().Require<Engine::TapArea>().radius = KeyTapRadius;
}

void ScrewKey::OnEnable() {
    Messenger::AddListener<EventKey::OnBlockCollected>(this, [this](Block& block) {
        if (&block == Root().GetInParents<Block>()) {
            Collect();
        }
    });
}

void HiddenScrewKey::Layout() {
    Root().sortingGroup = BoardOrder::UnderBlocks;
    HintingObject::Layout("objects/hidden_key", "Find the key", KeyHintPauseSeconds);
    Root().Require<Engine::TapArea>().radius = KeyTapRadius;
}

bool HiddenScrewKey::IsBlocked() const {
    // Tests half the radius, 0.25, so a block that only touches the key's rim does not hide it.
    return !Block::AllAt(Root().Position(), HiddenKeyRadius / 2).empty();
}

void HiddenScrewKey::OnEnable() {
    Messenger::AddListener<EventKey::OnGameStart>(this, [this] {
        looking.Repeat(1, [this] {
            // `Collect` switches the key off, and `IsRunning` then keeps later rounds of the timer
            // from collecting it again.
            if (IsRunning() && !IsBlocked()) {
                Collect();
            }
        });
    });
}
