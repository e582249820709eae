/*
 * Runs a round from tap to result. ObjectSelectionHandler drops taps outside active play and on
 * covered bolts, and broadcasts the rest. ReradAroGameLogicHandler picks a slot or a reserve hole
 * and flies the bolt there. Each landing checks the open tray, changes it when full and then sends
 * fitting reserve bolts through the same path as a tap. The round is won when the last tray
 * leaves, and lost when a delayed check finds no move.
 */
#include "Game/GameModes/ReradAro/ReradAroRules.h"

#include "Engine/Physics/Physics.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/GameModes/ReradAro/ReradAroLevelMap.h"
#include "Game/GameModes/ReradAro/Trays.h"
#include "Game/Outside/VibrationService.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Boosters/EGameAction.h"
#include "Game/Puzzle/Flow/ELoseReason.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"
#include "Game/Screens/Common/Notices.h"

namespace Game::ReradAro {
namespace {

// The share of the remaining way covered in each fixed step, so the bolt slows down as it nears.
// From a distance of 1 it goes to 0.8, then 0.64, and is within LandingDistance after 14 steps.
constexpr float FlightPerStep = 0.2f;
// Needed to end the flight, as steps that cover a share of the rest only approach the target.
constexpr float LandingDistance = 0.05f;
constexpr float SettleSeconds = 0.25f;
constexpr float BeforeRefillSeconds = 0.05f;
constexpr float BetweenRefillsSeconds = 0.1f;
constexpr float NoMoveSeconds = 4.5f;
constexpr float SecondsBetweenNotices = 1;
/// No block has this depth.
constexpr int OffTheBoard = -1;

/// Only its picture moves, as its collider may be carrying a block.
void Shake(const Bolt& bolt) {
    Sound::Controller::PlayOneShot("bolt_stuck");
    ScriptExtension::Shake(bolt.Root().Find("Figure"), 0.15f, 0.025f, 0.07f, {}, bolt.WhileAlive()).Forget();
}

/// Shakes and announces a bolt that is stuck.
bool RefusesToMove(Bolt& bolt) {
    if (!ReradAroLevelMap::IsStuck(bolt)) {
        return false;
    }
    Shake(bolt);
    Messenger::Broadcast<EventKey::OnBoltStucked>(bolt);
    return true;
}

}  // namespace

void ObjectSelectionHandler::OnCreate() {
    Bolt::onSelected.Add(this, &ObjectSelectionHandler::OnBoltSelected);
    HoleSpot::onSelected.Add(this, &ObjectSelectionHandler::OnHoleSelected);
    // Taps are ignored until the game starts, during a pause and after the finish.
    Messenger::AddListener<EventKey::OnGameStart>(this, [this] { active = true; });
    Messenger::AddListener<EventKey::OnGamePaused>(this, [this](bool isPaused) { active = !isPaused; });
    Messenger::AddListener<EventKey::OnGameFinished>(this,
                                                     [this](LevelSession&, bool, ELoseReason) { active = false; });
}

void ObjectSelectionHandler::OnBoltSelected(Bolt& bolt) const {
    // The order matters: while inactive, a stuck bolt is neither shaken nor announced.
    if (active && !RefusesToMove(bolt)) {
        Messenger::Broadcast<EventKey::OnBoltReadyToMove>(bolt);
    }
}

void ObjectSelectionHandler::OnHoleSelected(HoleSpot& hole) const {
    if (active && hole.data.isLocked) {
        Messenger::Broadcast<EventKey::SendGameAction>(EGameAction::UnlockHole, &hole);
    }
}

void ReradAroGameLogicHandler::OnCreate() {
    Messenger::AddListener<EventKey::OnGameStart>(this, &ReradAroGameLogicHandler::OnGameStart);
    Messenger::AddListener<EventKey::OnBoltReadyToMove>(this, &ReradAroGameLogicHandler::OnBoltReadyToMove);
}

void ReradAroGameLogicHandler::OnGameStart() {
    // A cast to a reference, so a map of another mode throws instead of leaving a null map behind.
    levelMap =
        dynamic_cast<ReradAroLevelMap&>(*Root().GetInParents<GameController>()->LevelSpawner().CurrentLevelMap());
    // The step count is not reset here, because the guards lower it themselves.
    isCleared = isBusy = false;
    noMoveCheck.Stop();
}

void ReradAroGameLogicHandler::OnBoltReadyToMove(Bolt& bolt) {
    // A bolt in flight is detached, so a second tap on it ends here.
    if (isCleared || !levelMap || !bolt.IsAttached()) {
        return;
    }
    // The open tray goes before the reserve. If the free reserve hole found is locked, the bolt
    // stays put and the player is asked to unlock.
    HoleSpot* slot = levelMap->trayHandler->FindAvailableHole(bolt);
    HoleSpot* target = slot ? slot : FindAvailableHole();
    if (!target) {
        Shake(bolt);
        Service::VibrationService::Vibrate();
        Notify("No Valid spot!", bolt.Root());
    } else if (target->data.isLocked) {
        Notify("Unlock now?", target->Root());
    } else {
        Fly(bolt, target).Forget();
    }
}

HoleSpot* ReradAroGameLogicHandler::FindAvailableHole() const {
    const auto found =
        std::ranges::find_if(levelMap->reserveHoles, [](const Ref<HoleSpot>& hole) { return !hole->ConnectedBolt(); });
    return found == levelMap->reserveHoles.end() ? nullptr : found->Get();
}

// The guard lowers the count however the coroutine ends, including by cancellation, so IsAtRest
// cannot stay false after a flight is broken off.
ScopeGuard ReradAroGameLogicHandler::CountStep() {
    ++pendingSteps;
    return ScopeGuard([this] { --pendingSteps; });
}

Task<> ReradAroGameLogicHandler::Fly(Ref<Bolt> bolt, Ref<HoleSpot> target) {
    const CancellationToken token = levelMap->WhileAlive();
    const ScopeGuard step = CountStep();
    noMoveCheck.Stop();
    bolt->Root().SetParent(levelMap->Root(), true);
    bolt->Root().localRotation = 0;
    bolt->Detach();
    bolt->PlayDetachAnim();
    bolt->Root().Require<Engine::Collider>().SetDepth(OffTheBoard);
    // Claims the target before the flight, so that a bolt tapped meanwhile picks another hole. A
    // tray can therefore count as full while its last bolt is still in the air.
    target->SetConnectedBolt(bolt.Get());
    while (Distance(bolt->Root().Position(), target->GetPosition()) > LandingDistance) {
        bolt->Root().SetPosition(Lerp(bolt->Root().Position(), target->GetPosition(), FlightPerStep));
        co_await NextFixedStep(token);
    }
    bolt->Root().SetParent(target->Root(), true);
    // Attached without blocks, so a bolt in the reserve no longer counts as stuck.
    bolt->Attach(*target, true, {});
    co_await Delay(SettleSeconds, token);
    if (auto* tray = target->Root().GetInParents<BoltTray>()) {
        tray->Shake();
    }
    co_await CheckTrayFill();
}

Task<> ReradAroGameLogicHandler::CheckTrayFill() {
    // A landing during a tray change has nothing to do: the change under way refills from the
    // reserve and restarts the timer.
    if (isBusy || isCleared) {
        co_return;
    }
    noMoveCheck.Stop();
    if (levelMap->trayHandler->CurrentTray()->IsFull()) {
        // Held for the change alone and released before the refill. Bolts tapped meanwhile find no
        // slot in the full tray and go to the reserve.
        const ScopeGuard changing = ScopeGuard::Raise(isBusy);
        if (co_await levelMap->trayHandler->MoveNext()) {
            isCleared = true;
            Messenger::Broadcast<EventKey::LevelClear>(true, ELoseReason::None);
            co_return;
        }
    }
    co_await FillTrayWithReserve();
    noMoveCheck.Start(NoMoveSeconds, [this] { CheckNextMoveAvailable(); });
}

Task<> ReradAroGameLogicHandler::FillTrayWithReserve() {
    const CancellationToken token = levelMap->WhileAlive();
    co_await Delay(BeforeRefillSeconds, token);
    // Loops over a copy because the coroutine pauses inside the loop. Each launch claims its slot
    // at once: if two reserve bolts fit a single free slot, the left one flies and the other
    // stays.
    for (const Ref<HoleSpot>& hole : std::vector(levelMap->reserveHoles)) {
        if (Bolt* bolt = hole->ConnectedBolt(); bolt && levelMap->trayHandler->FindAvailableHole(*bolt)) {
            OnBoltReadyToMove(*bolt);
            co_await Delay(BetweenRefillsSeconds, token);
        }
    }
}

void ReradAroGameLogicHandler::CheckNextMoveAvailable() {
    // A free reserve hole keeps the round open even if it is locked, as it can still be unlocked.
    if (isCleared || !levelMap || !IsAtRest() || FindAvailableHole()) {
        return;
    }
    const auto fits = [colour = levelMap->trayHandler->CurrentTray()->id](const Ref<Bolt>& bolt) {
        return bolt->IsAttached() && bolt->connectedHole->type != EHole::Tray && bolt->ID == colour &&
               !RefusesToMove(*bolt);
    };
    if (std::ranges::none_of(levelMap->bolts, fits)) {
        isCleared = true;
        Messenger::Broadcast<EventKey::LevelClear>(false, ELoseReason::NoMove);
    }
}

void ReradAroGameLogicHandler::Notify(std::string message, Object& anchor) {
    // Notices that come too soon are dropped, not queued, and do not extend the wait. After one at
    // 10.0 seconds, another at 10.6 is lost and one at 11.2 opens.
    if (Time::Now() - lastErrorTime > SecondsBetweenNotices) {
        lastErrorTime = Time::Now();
        NoticePopUp::Open(std::move(message), anchor);
    }
}

}  // namespace Game::ReradAro
