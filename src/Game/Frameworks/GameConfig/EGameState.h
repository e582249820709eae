/*
 * Tells apart being outside a game, playing one and pausing it.
 */
#pragma once

enum class EGameState { OutOfGame, InGame, Paused };
