/*
 * Names why a round ended without a win, such as `TimeOut` from the countdown or `Replay` from
 * `ReplayLevel`.
 */
#pragma once

enum class ELoseReason { None, TimeOut, Bomb, NoMove, Replay, BackHome, LeaveGame };
