/*
 * Puts a board written as JSON in the place of a regular level's board and lets tests play it by
 * the names of its pins. The constructor registers the board and enters the level; the other
 * methods translate a name into an id and ask or tap the current board.
 */
#include "support/Boards.h"

#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/LevelMapSO.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "support/Player.h"

#include <nlohmann/json.hpp>

TestBoard::TestBoard(Drive::Driver& driver, const std::string& json) : game(driver) {
    using Game::Level::LevelMapSO;
    // The first level that has one round and no tutorial lends its place to the board.
    constexpr int HostLevel = 1;
    const auto level = LevelMapSO::Parse(Json::parse(json), "TestBoard");
    data = level;
    const std::string hostBoard = Game::Rounds::Room({.Level = HostLevel, .CurrentLevel = HostLevel}, 0).map;
    // Has to happen before the level is entered, because the game then loads the board from this
    // address.
    Assets::Register<LevelMapSO>(LevelMapSO::Address(hostBoard), [level] { return level; });
    // EnterLevel counts from one, while the index used for the room counts from zero, so index 1
    // is level 2.
    EnterLevel(game, HostLevel + 1);
}

int TestBoard::ReadHelp() {
    int screens = 0;
    for (; game.FindButton("Got it!"); ++screens) {
        game.Tap("Got it!");
        game.Wait(1);
    }
    return screens;
}

int TestBoard::IdOf(std::string_view pin) const {
    const auto found = std::ranges::find(data->pins, pin, &Game::Level::PinData::name);
    if (found == data->pins.end()) {
        Fail("the board has no pin '{}'", pin);
    }
    return found->id;
}

void TestBoard::Tap(std::string_view pin) {
    game.Tap(Drive::Driver::ToPixels(Drive::CurrentBoard().PinPosition(IdOf(pin))));
}

bool TestBoard::HasBolt(std::string_view pin) const {
    return Drive::CurrentBoard().holes.at(IdOf(pin))->ConnectedBolt() != nullptr;
}

Vec2 TestBoard::PinPosition(std::string_view pin) const {
    return Drive::CurrentBoard().PinPosition(IdOf(pin));
}

bool TestBoard::Move(std::string_view from, std::string_view to) {
    // Read before the taps: otherwise a target that was already filled could pass for a successful
    // move.
    const bool wasPossible = HasBolt(from) && !HasBolt(to);
    Tap(from);
    Tap(to);
    return wasPossible && !HasBolt(from) && HasBolt(to);
}

void TestBoard::UntilBlocksLeft(std::size_t count) {
    game.Until([count] { return Drive::CurrentBoard().blocks.size() == count; }, "blocks to fall", 6);
}
