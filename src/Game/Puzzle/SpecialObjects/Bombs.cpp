/*
 * Counts bombs down, by moves or by seconds, and loses the level when one goes off. `OnEnable`
 * subscribes to what ends any bomb and then calls `Listen`, where each kind subscribes to what
 * drives its own count. Both kinds pass their count to `ShowCount`, and end through `Stop` or
 * `Explode`. A time bomb explodes by itself, while a move bomb first opens an offer, and
 * `offering` lets only one such offer be open at a time.
 */
#include "Game/Puzzle/SpecialObjects/Bombs.h"

#include "Game/DataManagement/EResource.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/LevelMap.h"
#include "Game/Puzzle/Boosters/Booster.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/ELoseReason.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"
#include "Game/Screens/Level/ObjectStuckPanel.h"
#include "Game/Screens/Level/ScreenKeys.h"

using Game::Level::PropertyData;

namespace {
/// The bomb whose offer is open. It goes with its level, and so cannot carry over into the next.
Ref<MoveBomb> offering;
}  // namespace

void Bomb::Layout(Engine::Sprite picture) {
    figure = Root().AddChild("Figure");
    figure->sortingGroup = 10;
    figure->Add<Engine::SpriteRenderer>(std::move(picture));
    countText = AddNumber(*figure, {0, -0.06f});
    shaker = Shaker(figure, {.pause = 0, .seconds = 0.2f, .stillSeconds = 0.03f, .amplitude = 0.03f});
    warning = Root().Add<Engine::Animator>(Clock::Scaled);
    warning->State("Calm").Scale(figure, {{0, 1}});
    warning->State("Warn").Scale(figure, {{0, 1}, {0.3f, 1.15f}, {0.6f, 1}}).Loop();
    warning->State("Alarm").Scale(figure, {{0, 1}, {0.15f, 1.2f}, {0.3f, 1}}).Loop();
}

void Bomb::OnEnable() {
    // Enabling the component or its object again must not bring a stopped bomb back to life.
    if (isStopped) {
        return;
    }
    Messenger::AddListener<EventKey::OnBlockCollected>(this, [this](Block& block) {
        // The event tells of any block, so the bomb compares it with the one it rides on.
        if (&block == Root().GetInParents<Block>()) {
            Stop();
        }
    });
    Messenger::AddListener<EventKey::LevelClear>(this, [this](bool, ELoseReason) { Stop(); });
    Listen();
}

void Bomb::OnDisable() {
    Messenger::RemoveListeners(this);
}

void Bomb::OnLateUpdate() {
    // The number stays upright however its block swings.
    figure->SetRotation(0);
}

// The number fades from white at the full count to red at zero. Both thresholds are whole
// divisions: of 20, it warns from 6 down and sounds the alarm from 3 down; of 5, it warns at 1 and
// the alarm comes only at 0.
void Bomb::ShowCount(int left, int total) {
    countText->SetText(std::to_string(left));
    countText->color = Lerp(Look::PaletteOf(Look::Tone::Red).top, Look::Colors::White,
                            Engine::Clamp01(static_cast<float>(left) / static_cast<float>(std::max(total, 1))));
    if (left > total / 3) {
        return;
    }
    shaker.Shake();
    Sound::Controller::PlayOneShot("bomb_tick");
    warning->SetTrigger(left <= total / 6 ? "Alarm" : "Warn");
}

void Bomb::Stop() {
    isStopped = true;
    warning->Play("Calm");
    SetEnabled(false);
}

void Bomb::Explode() {
    // Comes before the broadcast, so the bomb is already marked as stopped when the level is lost.
    Stop();
    Game::Effect::Play(ExplosionEffect, Root().Position());
    Root().SetActive(false);
    Messenger::Broadcast<EventKey::LevelClear>(false, ELoseReason::Bomb);
}

bool MoveBomb::IsExploded() {
    return static_cast<bool>(offering);
}

PropertyData MoveBomb::Properties() const {
    return {{{"Move", std::to_string(Move)}}};
}

void MoveBomb::ApplyProperties(const PropertyData& properties) {
    // `Move` stays the total, which `Properties` writes and the warning thresholds need; only
    // `move` runs down.
    move = Move = properties.GetInt("Move");
    countText->SetText(std::to_string(move));
}

void MoveBomb::Listen() {
    Messenger::AddListener<EventKey::OnPostAction>(this, [this](Bolt&) { OnPostAction(); });
}

void MoveBomb::OnPostAction() {
    ShowCount(--move, Move);
    Look::Bump(countText->Root());
    if (move > 0) {
        return;
    }
    // When two bombs run out on the same move, the first opens the offer and the second merely
    // disappears. The bomb whose own offer is open stays as it is.
    if (!IsExploded()) {
        OfferResolve().Forget();
    } else if (offering != this) {
        Root().SetActive(false);
    }
}

Task<> MoveBomb::OfferResolve() {
    // Set before the first wait, so that another bomb reaching zero while the panel loads finds
    // the offer taken. The guard clears it on every way out, an exception included.
    offering = this;
    const ScopeGuard release([] { offering = {}; });
    const Ref<ObjectStuckPanel> panel =
        co_await UI::PanelManager::CreateAsync<ObjectStuckPanel>(UI::Key::ObjectStuckPanel);
    // The bomb may have been collected or destroyed while the panel was being created, and then
    // there is nothing left to offer.
    if (IsDestroyed() || !IsRunning()) {
        co_return panel->Destroy();
    }
    // Holds a `Ref` and not `this`, because the panel may call back after the bomb is gone.
    const auto defuse = [bomb = Ref(this)] {
        if (!bomb) {
            return;
        }
        const auto booster = Game::Booster::GetBooster(*Game::Controller::Instance->gameController, EBooster::Resolve);
        static_cast<Game::ResolveBooster&>(*booster).blockObj = bomb->Root();
        booster->Trigger().Forget();
    };
    panel->SetUp(EBooster::Resolve, DataManagement::EResource::ResolveToken, defuse, [bomb = Ref(this)] {
        // The end of the round closes the screen too, which counts as declining.
        if (bomb && !Game::Controller::Instance->gameController->isFinished) {
            bomb->Explode();
        }
    });
    panel->SetObject(Engine::ShortName(typeid(*this)));
    // Keeps the coroutine, and with it `offering`, alive until the panel has closed.
    co_await panel->WaitForClose();
}

PropertyData TimeBomb::Properties() const {
    return {{{"Time", std::to_string(Time)}}};
}

void TimeBomb::ApplyProperties(const PropertyData& properties) {
    time = Time = properties.GetInt("Time");
    countText->SetText(std::to_string(time));
}

void TimeBomb::Listen() {
    Messenger::AddListener<EventKey::OnGameStart>(this, [this] {
        // The event reaches the bombs of other maps too; those wait for their zone to open.
        if (Game::Controller::Instance->gameController->LevelSpawner().CurrentLevelMap() == levelMap) {
            StartTimer();
        }
    });
    // The zone that has just opened is its own when its own is no longer locked: a bomb in a zone that opened before
    // has started already, and starting again changes nothing.
    Messenger::AddListener<EventKey::OnZoneUnlocked>(this, [this](Game::Level::LevelZone&) {
        if (levelMap && !levelMap->IsLocked()) {
            StartTimer();
        }
    });
    Messenger::AddListener<EventKey::OnGamePaused>(this, [this](bool paused) { isPaused = paused; });
}

void TimeBomb::OnUpdate() {
    // The time is added last in the condition, so none builds up before the start or during a
    // pause.
    if (!isTicking || isPaused || (sinceTick += Engine::Time::Delta()) < 1) {
        return;
    }
    // Keeps the remainder, so that uneven frames do not make the clock drift.
    sinceTick -= 1;
    ShowCount(time, Time);
    // With `Time` at 3, the ticks show 3, 2, 1 and 0, and the bomb explodes on the fourth, four
    // seconds after the start.
    if (time-- <= 0) {
        Explode();
    }
}
