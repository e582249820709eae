/*
 * Names the three states of an item: locked, claimed or current.
 */
#pragma once

enum class EItemState { Lock, Claimed, Current };
