/*
 * Carries out the boosters that change the board: undo, unscrew, hammer, hole unlock and obstacle
 * removal. Unscrew and hammer share one course: interrupt the round, let the player pick a piece
 * under a prompt, freeze time, show the tool, then take the piece away. Each temporary state is
 * held by a scope guard, so a cancelled round unwinds it just as a finished strike does. The
 * guards go in reverse order of declaration, and that order matters. Undo replays the map's
 * record, and the last two act at once.
 */
#include "Game/Puzzle/Boosters/BoardBoosters.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/UI/Input.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Look/Theme.h"
#include "Game/Outside/VibrationService.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/LevelHistory.h"
#include "Game/Puzzle/Board/NormalLevelMap.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Boosters/PickPanels.h"
#include "Game/Puzzle/Boosters/ScreenKeys.h"
#include "Game/Puzzle/Effects/SpriteOutline.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Puzzle/Flow/TimeHandler.h"
#include "Game/Screens/Hud/GamePanel.h"

namespace Game {
namespace {
using Tormelk::ObjectSelectionHandler;

constexpr auto BoltDisableEffect = "BoltDisableEffect";
constexpr auto BlockDisableEffect = "BlockDisableEffect";
/// The game stands still for this long while a booster strikes.
constexpr float StrikeSeconds = 0.8f;
/// Keeps the tap that bought the hammer from also picking a block.
constexpr float HammerReadySeconds = 0.5f;

/// Stops the countdown and hides the HUD, until the guard goes. The HUD stays away when the strike has lost the round,
/// or won the level's last one: the end screens follow, and it would only flash up before them.
ScopeGuard InterruptRound(Ref<GameController> level) {
    const Ref<LevelTimerHandler> timer = level->LevelTimer();
    const Ref<GamePanel> hud = GamePanel::Instance;
    // Known now, as winning the level moves the session on to the next one.
    const bool isLastRound = Rounds::IsLast(*level->Session);
    if (timer) {
        timer->Pause();
    }
    if (hud) {
        hud->HideNoDestroy();
    }
    return ScopeGuard([level, timer, hud, isLastRound] {
        if (timer) {
            timer->Continue();
        }
        // Winning round 1 of 3 finishes the round but is neither a loss nor the last one, so the
        // HUD returns. Losing it, or winning round 3, leaves the HUD hidden.
        const bool endsLevel = level && level->isFinished && (level->isLost || isLastRound);
        if (hud && level && !endsLevel) {
            hud->Show();
        }
    });
}

ScopeGuard CloseOnExit(Ref<UI::Panel> panel) {
    return ScopeGuard([panel] {
        // A panel that is gone or already hiding is left alone, so closing it by other means first
        // does no harm.
        if (panel && !panel->IsHiding()) {
            panel->Close();
        }
    });
}

ScopeGuard HighlightBolts(std::vector<Ref<Bolt>> bolts) {
    for (const Ref<Bolt>& bolt : bolts) {
        bolt->PlayHightLightAnim();
    }
    return ScopeGuard([bolts] {
        for (const Ref<Bolt>& bolt : bolts) {
            // A bolt may have been destroyed while it was highlighted, so each is tested again on
            // release.
            if (bolt) {
                bolt->PlayIdleAnim();
            }
        }
    });
}

Task<Ref<Bolt>> PickBolt(Ref<Level::LevelMap> map, CancellationToken token) {
    const Ref<ObjectSelectionHandler> taps = ObjectSelectionHandler::Instance;
    // Otherwise a tap on a locked hole in the middle of the pick would send an UnlockHole action.
    // The guard below turns this on again after a pick and after a cancellation alike.
    taps->canSelectLockedHole = false;
    const ScopeGuard lockedHoles([taps] {
        if (taps) {
            taps->canSelectLockedHole = true;
        }
    });
    const ScopeGuard prompt = CloseOnExit(co_await UI::PanelManager::Open<UnscrewPanel>(UI::Key::UnscrewPanel));
    const Task<Ref<Bolt>> pick = taps->WaitForBolt(token);
    const ScopeGuard highlight = HighlightBolts(map->Bolts());
    co_return co_await pick;
}

/// Rims each block in white, so that the player sees what the hammer can strike.
ScopeGuard OutlineBlocks(const std::vector<Ref<Block>>& blocks) {
    constexpr float RimWidth = 0.07f;
    std::vector<Ref<SpriteOutline>> outlines;
    for (const Ref<Block>& block : blocks) {
        outlines.emplace_back(block->Root().Add<SpriteOutline>(Look::Colors::White, RimWidth));
    }
    return ScopeGuard([outlines] {
        for (const Ref<SpriteOutline>& outline : outlines) {
            if (outline) {
                outline->DestroyComponent();
            }
        }
    });
}

Task<Ref<Block>> PickBlock(Ref<Level::LevelMap> map, CancellationToken token) {
    const ScopeGuard prompt = CloseOnExit(co_await UI::PanelManager::Open<HammerPanel>(UI::Key::HammerPanel));
    const ScopeGuard rims = OutlineBlocks(map->Blocks());
    co_await Delay(HammerReadySeconds, Clock::Unscaled, token);
    // Begins to look for presses only after the delay, so an earlier one is not remembered.
    co_return co_await ObjectSelectionHandler::Instance->WaitForBlock(token);
}

/// Shows a tool at work on a point of the board. `turn` gives its angle over the strike's progress.
Task<> ShowTool(Engine::Sprite tool, Vec2 at, Vec2 fromPivot, Engine::Curve turn, float seconds,
                CancellationToken token) {
    constexpr float ToolSize = 1.5f;
    // The picture is a child set off from the pivot, so turning the pivot swings the tool around
    // the point instead of spinning it about its own centre.
    const Ref<Object> pivot = Scenes::Active().AddChild("Tool").At(at);
    const ScopeGuard removal([pivot] {
        if (pivot) {
            pivot->Destroy();
        }
    });
    pivot->AddChild("Picture").At(fromPivot).Add<Engine::SpriteRenderer>(tool, Look::Order::BoardEffects).size =
        Vec2::All(ToolSize);
    co_await Engine::Tween(seconds, [&](float t) { pivot->localRotation = turn(t); }, token);
}

}  // namespace

bool UndoBooster::IsAvailable(const GameController& level) {
    // A map without a history, a record of another kind and a record without a last bolt all count
    // as nothing to undo.
    Level::LevelHistory* history = level.LevelSpawner().CurrentLevelMap()->History();
    const auto* record = history ? dynamic_cast<Level::TormelkMapRecord*>(&history->LastStepRecord()) : nullptr;
    return record && record->lastBolt;
}

Task<> UndoBooster::Trigger() {
    // Relies on IsAvailable having been true, as ActionReceiver checks before the sale. The cast
    // to a reference throws std::bad_cast on another kind of map.
    auto& map = dynamic_cast<Level::NormalLevelMap&>(*gameController->LevelSpawner().CurrentLevelMap());
    co_await map.Reroll(map.History()->LastStepRecord());
}

Task<> UnscrewBooster::Trigger() {
    const CancellationToken token = gameController->WhileRoundLasts();
    // Declared ahead of the strike's guards to be released last. The broadcast at the end may
    // finish the round, and the guard has to see that before it decides about the HUD.
    const ScopeGuard interruption = InterruptRound(gameController);
    const Ref<Bolt> bolt = co_await PickBolt(gameController->LevelSpawner().CurrentLevelMap(), token);
    const Vec2 position = bolt->Root().Position();
    {
        // Taps are suspended only now, because PickBolt depends on them. WaitForBolt has already
        // emptied Current, so the drop inside Suspend does not put the picked bolt back. The
        // braces end the freeze and the suspension before the bolt is removed.
        const ScopeGuard held = ObjectSelectionHandler::Instance->Suspend();
        const ScopeGuard frozen = TimeHandler::Freeze();
        bolt->Detach();
        bolt->PlayDetachAnim();
        Sound::Controller::PlayOneShot("booster_unscrew");
        co_await ShowTool("items/unscrew", position + Vec2{0, 0.2f}, {0.5f, 0.5f},
                          {{0, 30}, {0.2f, 55}, {0.4f, 30}, {0.6f, 55}, {0.8f, 30}, {1, 55}}, StrikeSeconds, token);
    }
    Service::VibrationService::Vibrate();
    Effect::Play(BoltDisableEffect, position);
    bolt->Remove();
    Messenger::Broadcast<EventKey::OnPostAction>(*bolt);
}

Task<> HammerBooster::Trigger() {
    constexpr float SwingSeconds = 0.35f;
    const CancellationToken token = gameController->WhileRoundLasts();
    // Held through the pick as well, unlike for unscrewing: a press on a block must not also lift
    // a bolt there, and WaitForBlock works without accepted taps.
    const ScopeGuard held = ObjectSelectionHandler::Instance->Suspend();
    const ScopeGuard interruption = InterruptRound(gameController);
    const Ref<Block> block = co_await PickBlock(gameController->LevelSpawner().CurrentLevelMap(), token);
    // The hammer strikes where the player pressed, not at the block's centre. Read this before the
    // next wait, as the pointer may move on.
    const Vec2 position = Engine::Input::WorldPosition();
    const ScopeGuard frozen = TimeHandler::Freeze();
    co_await ShowTool("items/hammer", position + Vec2{1.1f, 0.2f}, {0.45f, 0.55f},
                      {{0, 45}, {0.55f, 5}, {1, 120, Engine::Ease::In}}, SwingSeconds, token);
    Effect::Play(BlockDisableEffect, position);

    Service::VibrationService::Vibrate();
    block->KnockOff();
    // The swing takes 0.35 of the 0.8 seconds, so time stays frozen for 0.45 more after the hit.
    co_await Delay(StrikeSeconds - SwingSeconds, Clock::Unscaled, token);
}

Task<> HoleUnlockBooster::Trigger() {
    // The caller must set targetHole before triggering, as ActionReceiver::Run does. Nothing here
    // waits, so this is a plain function that returns an empty task.
    targetHole->Unlock();
    Effect::Play(BoltDisableEffect, targetHole->Root().Position());
    return {};
}

Task<> ResolveBooster::Trigger() {
    Effect::Play(BoltDisableEffect, blockObj->Position());
    // Switches the object off without destroying it, so references to it stay valid.
    blockObj->SetActive(false);
    return {};
}

// Registers the two effects under the names that the boosters play, so it has to run before the
// first of them is triggered.
void RegisterBoardBoosterEffects() {
    Effect::Register(BoltDisableEffect, Look::Order::BoardEffects,
                     {.sprites = {"effects/sparkle"},
                      .colors = {Look::Colors::White, Look::Colors::Gold},
                      .burst = 14,
                      .life = {0.35f, 0.6f},
                      .size = {0.18f, 0.36f},
                      .speed = {1.5f, 4},
                      .spin = {-200, 200},
                      .drag = 5});
    Effect::Register(BlockDisableEffect, Look::Order::BoardEffects,
                     {.sprites = {"effects/confetti", "effects/sparkle"},
                      .colors = {Look::Colors::White, Look::Colors::Gold, Look::PaletteOf(Look::Tone::Orange).edge},
                      .burst = 36,
                      .life = {0.5f, 0.9f},
                      .size = {0.16f, 0.36f},
                      .speed = {2, 7},
                      .spin = {-500, 500},
                      .area = {0.5f, 0.5f},
                      .gravity = 12,
                      .drag = 2},
                     {"booster_hammer"});
}

}  // namespace Game
