/*
 * The actions that `BoosterOffer::For` looks up an offer for.
 */
#pragma once

namespace Game {
enum class EGameAction {
    Replay,
    GetMoreTime,
    Undo,
    Unscrew,
    ShowHint,
    UnlockHole,
    Hammer,
    Skip,
    SkipLevel,
    ReplayAdventure
};
}
