/*
 * Reads and plays the two modes that match bolts to colours. FillTrays taps bolts in a fixed
 * order, and before each tap waits until the trays are at rest and the bolt is free. SortNuts has
 * no stored order: it looks at the nuts afresh after each move until no bolt sits on a wrong
 * colour. Both return after their last tap and leave the wait for the end of the round to the
 * caller.
 */
#include "Driver/Colours.h"

#include "Driver/Board.h"
#include "Game/GameModes/ReradAro/ReradAroLevelMap.h"
#include "Game/GameModes/ReradAro/ReradAroRules.h"
#include "Game/GameModes/ReradAro/Trays.h"
#include "Game/GameModes/ScrewColor/ScrewColorLevelMap.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"

#include <nlohmann/json.hpp>

namespace Drive::Colours {
namespace {

using Game::ReradAro::ReradAroLevelMap;
using Game::ScrewColor::Nut;

/// For the camera to come to rest, and for a move to be seen through.
constexpr float StartSeconds = 0.8f;
constexpr float MoveSeconds = 0.3f;
/// Far more than one tray change takes.
constexpr float TrayChangePatienceSeconds = 8;

Game::Level::LevelMap& Map() {
    return *RunningLevel().LevelSpawner().CurrentLevelMap();
}

void Tap(Driver& game, const Component& piece) {
    game.Tap(Driver::ToPixels(piece.Root().Position()));
}

}  // namespace

Json Describe() {
    Json pieces{{"bolts", Json::array()}, {"holes", Json::array()}};
    for (const Bolt* bolt : Map().Root().GetAllInChildren<Bolt>(false)) {
        pieces["bolts"]
            .emplace_back(PlaceOf(*bolt))
            .update({{"colour", bolt->ID}, {"covered", ReradAroLevelMap::IsStuck(*bolt)}});
    }
    for (const HoleSpot* hole : Map().Root().GetAllInChildren<HoleSpot>(false)) {
        pieces["holes"]
            .emplace_back(PlaceOf(*hole))
            .update({{"colour", hole->ID}, {"free", !hole->ConnectedBolt()}, {"locked", hole->data.isLocked}});
    }
    // Only a map with a tray handler and an open tray gets this entry, so readers must expect it
    // to be absent.
    if (const auto* trays = Map().Root().GetInChildren<TrayHandler>(); trays && trays->CurrentTray()) {
        pieces["tray"] = trays->CurrentTray()->id;
    }
    return pieces;
}

void UntilTraysRest(Driver& game) {
    const auto& rules = RunningLevel().Root().Require<Game::ReradAro::ReradAroGameLogicHandler>();
    const TrayHandler& trays = *dynamic_cast<const ReradAroLevelMap&>(Map()).trayHandler;
    const auto isDone = [&] { return RunningLevel().isFinished || rules.IsAtRest(); };
    while (!isDone()) {
        // Remembered only to be compared. Each change of tray ends the wait below and starts a new
        // one, so three changes of 5 seconds each pass, though together they exceed the 8 seconds.
        const BoltTray* open = trays.CurrentTray();
        game.Until([&] { return isDone() || trays.CurrentTray() != open; }, "the trays to come to rest",
                   TrayChangePatienceSeconds);
    }
}

void FillTrays(Driver& game, float pauseSeconds) {
    const auto& rules = RunningLevel().Root().Require<Game::ReradAro::ReradAroGameLogicHandler>();
    const auto& map = dynamic_cast<const ReradAroLevelMap&>(Map());
    std::vector<Ref<Bolt>> bolts;
    for (const int tap : map.taps) {
        // A tap is an index into the bolts in file order; at() throws if it is out of range.
        bolts.push_back(map.BoltsInFileOrder().at(tap));
    }
    if (bolts.empty()) {
        // From the top layer down.
        bolts = map.BoltsInFileOrder();
        // The sort must be stable to keep the file order within a layer: orders 2, 5, 2 become 5,
        // 2, 2 with the two 2s in their old sequence. Each bolt must hold at least one block, as
        // front() is read unchecked.
        std::ranges::stable_sort(bolts, std::greater{},
                                 [](const Ref<Bolt>& bolt) { return bolt->connectedBlocks.front()->Order(); });
    }
    game.Wait(StartSeconds);
    for (const Ref<Bolt>& bolt : bolts) {
        game.Wait(pauseSeconds);
        UntilTraysRest(game);
        // A bolt that has vanished ends the wait too, so that the check below can report it at
        // once.
        game.Until([&] { return !bolt || (rules.IsAtRest() && !ReradAroLevelMap::IsStuck(*bolt)); },
                   "a bolt to come free");
        if (!bolt || !bolt->IsAttached()) {
            Fail("a bolt of the solution has gone");
        }
        Tap(game, *bolt);
    }
}

void SortNuts(Driver& game, float pauseSeconds) {
    const std::vector<Ref<Nut>> nuts = dynamic_cast<Game::ScrewColor::ScrewColorLevelMap&>(Map()).holes;
    const auto find = [&](auto matches) {
        const auto found = std::ranges::find_if(nuts, [&](const Ref<Nut>& nut) { return matches(*nut); });
        return found == nuts.end() ? nullptr : found->Get();
    };
    const auto isWrong = [](const Nut& nut) { return nut.ConnectedBolt() && nut.ConnectedBolt()->ID != nut.ID; };
    game.Wait(StartSeconds);
    while (const Nut* from = find(isWrong)) {
        const int colour = from->ConnectedBolt()->ID;
        const Nut* to = find([&](const Nut& nut) { return nut.ID == colour && !nut.ConnectedBolt(); });
        // All nuts of this colour are taken, so one that holds a wrong bolt is cleared. Say nut 1
        // holds bolt 2, nut 2 holds bolt 1 and nut 3 is empty: bolt 1 goes to nut 3, bolt 2 to nut
        // 2, then bolt 1 to nut 1. This counts on a colour having no more bolts than nuts, and on
        // one nut being empty.
        if (!to) {
            // Make room for it first.
            from = find([&](const Nut& nut) { return nut.ID == colour && isWrong(nut); });
            to = find([&](const Nut& nut) { return nut.ID == from->ConnectedBolt()->ID && !nut.ConnectedBolt(); });
            to = to ? to : find([](const Nut& nut) { return !nut.ConnectedBolt(); });
        }
        game.Wait(MoveSeconds + pauseSeconds);
        Tap(game, *from);
        Tap(game, *to);
        // Without this check a refused move would leave the nuts unchanged, and the loop would
        // pick the same pair again without end.
        if (!to->ConnectedBolt()) {
            Fail("a move was refused");
        }
    }
}

}  // namespace Drive::Colours
