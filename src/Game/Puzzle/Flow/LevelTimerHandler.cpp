/*
 * Counts a round's time down in fixed steps and broadcasts the seconds left and played; while it
 * is paused or an UnlimitToken is valid, the loop keeps waiting but leaves both times alone.
 */
#include "Game/Puzzle/Flow/LevelTimerHandler.h"

#include "Game/Economy/PurchaseHandler.h"
#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/Observer/Messenger.h"

namespace Game {
using DataManagement::EResource;

float LevelTimerHandler::TimePercentage() {
    const bool hasBonus = PurchaseHandler::IsValid(EResource::BonusTimeToken, 1);
    return 100.0f + static_cast<float>(
                        hasBonus ? ConfigValue("BonusTimeMultiplier").GetUsableInt(0, ConfigValue::MostCount) : 0);
}

LevelTimerHandler::LevelTimerHandler() {
    Messenger::AddListener<EventKey::OnGetMoreTime>(this, &LevelTimerHandler::Add);
}

Task<> LevelTimerHandler::StartLevelTimer(int time) {
    // Multiplier is a percentage: at 120, a limit of 60 gives 72 seconds.
    Time = Multiplier * static_cast<float>(time) / 100;
    // Zero still counts as a step, so listeners are sent a time of 0 before the task completes.
    while (Time >= 0) {
        if (!isPaused && !PurchaseHandler::IsValid(EResource::UnlimitToken, 1)) {
            Messenger::Broadcast<EventKey::OnTimeUpdated>(Time, ElapsedTime);
            Time -= StepSeconds;
            ElapsedTime += StepSeconds;
        }
        co_await Delay(StepSeconds, WhileAlive());
    }
}

// The loop reads Time afresh at each step, so a bonus extends a running countdown. Multiplier does
// not apply to it.
void LevelTimerHandler::Add(int bonus) {
    Time += static_cast<float>(bonus);
    Messenger::Broadcast<EventKey::OnTimeUpdated>(Time, ElapsedTime);
}

}  // namespace Game
