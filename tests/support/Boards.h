#pragma once

#include "Game/Puzzle/Board/BoardMap.h"
#include "support/Play.h"

/// Takes a game that has just been launched into a main level of one round, whose board is this JSON text. Its pins
/// are then tapped by name.
class TestBoard {
public:
    TestBoard(Drive::Driver& driver, const std::string& json);

    /// Taps away the screens that introduce special objects, and gives their number.
    int ReadHelp();
    void Tap(std::string_view pin);
    /// Taps both pins, and tells whether a bolt went from one to the other.
    bool Move(std::string_view from, std::string_view to);
    bool HasBolt(std::string_view pin) const;
    Vec2 PinPosition(std::string_view pin) const;
    void UntilBlocksLeft(std::size_t count);

private:
    int IdOf(std::string_view pin) const;

    Drive::Driver& game;
    Asset<Game::Level::BoardData> data;
};
