/*
 * Reads the running puzzle and plays it through taps alone. Solve waits for a round, picks the
 * functions for its mode and waits for the end; for boards of bolts it plays the stored moves
 * first and then plays on from whatever is left. Before a stored move the board must settle, the
 * bolt must be uncovered and the move must still be possible. Frames run between these steps and
 * may destroy the board, so a token taken beforehand is checked before the map is touched again.
 */
#include "Driver/Board.h"

#include "Driver/Adventure.h"
#include "Driver/Colours.h"
#include "Driver/DailyChallenge.h"
#include "Driver/OneLine.h"
#include "Driver/Player.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Input.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Puzzle/Board/Block.h"
#include "Game/Puzzle/Board/BoardMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"
#include "Game/Puzzle/SpecialObjects/BlockSpider.h"

#include <nlohmann/json.hpp>

namespace Drive {
namespace {
using Game::EGameMode;
using Game::Level::BoardMap;

constexpr float LongestSettlingSeconds = 8;
constexpr int FramesPerLook = 3;

/// How the driver reads and plays one mode.
struct ModeDriver {
    Json (*describe)() = [] { return DescribePieces(CurrentBoard()); };
    void (*solve)(Driver&, float pauseSeconds) = [](Driver& game, float pause) {
        const BoardMap& map = CurrentBoard();
        // The token is taken while the map surely exists. Once the moves have run, the reference
        // may point to a destroyed board, so the token has to be tested before Settle receives the
        // map.
        const CancellationToken mapLife = map.WhileAlive();
        PlayStoredSolution(game, map, pause);
        // Whatever the board drew, a spider for one, may have held a block that the stored moves took to be free.
        if (!mapLife.IsCancelled() && Settle(game, map)) {
            PlayOnToWin(game, map, pause);
        }
    };
};

/// A mode that is not listed is a board of bolts with a stored solution.
ModeDriver DriverOf(EGameMode mode) {
    switch (mode) {
        case EGameMode::ReradAro: return {Colours::Describe, Colours::FillTrays};
        case EGameMode::ScrewColor: return {Colours::Describe, Colours::SortNuts};
        case EGameMode::Adventure: return {Adventure::Describe, Adventure::Solve};
        case EGameMode::DailyChallenge: return {DailyChallenge::Describe, DailyChallenge::Solve};
        case EGameMode::OneLine: return {OneLine::Describe, OneLine::Solve};
        default: return {};
    }
}

/// The piece that a tap at a point reaches, or null.
template <class Piece>
Piece* TapReaches(Vec2 world) {
    // The area may belong to a child of the piece, so the search goes up through the parents.
    // CanTap is stricter and wants the area on the piece's own root.
    const Engine::TapArea* area = Engine::Input::TapAreaAt(world);
    return area ? area->Root().GetInParents<Piece>() : nullptr;
}

/// Makes the spider jump, by walking an idle bolt through `steps` empty holes and back.
void ShooSpider(Driver& game, const BoardMap& map, std::size_t steps) {
    const auto isIdle = [](Vec2 point) {
        return Block::AllAt(point, 1.3f * Game::Tormelk::Config::ShankRadius).empty();
    };
    // An idle bolt pins no block, so walking it does not change the puzzle, and a tap must reach
    // it.
    const auto idle = std::ranges::find_if(map.bolts, [&](const Ref<Bolt>& bolt) {
        return isIdle(bolt->Root().Position()) && TapReaches<Bolt>(bolt->Root().Position());
    });
    if (idle == map.bolts.end()) {
        return;
    }
    std::vector<int> route{(*idle)->connectedHole->ID};
    for (const Ref<Hole>& hole : map.holes) {
        // The route holds the bolt's own hole and at most `steps` others.
        if (route.size() <= steps && Game::Tormelk::ObjectSelectionHandler::IsSpotValid(hole->GetPosition()) &&
            !static_cast<const HoleSpot&>(*hole).data.isLocked) {
            route.push_back(hole->ID);
        }
    }
    // The modulo closes the circle. With two steps the route is h0, h1, h2 and the moves are h0 to
    // h1, h1 to h2 and h2 to h0, which leaves the bolt where it began. A route of one hole means
    // that no empty hole was found, and nothing is moved.
    for (std::size_t index = 0; route.size() > 1 && index < route.size(); ++index) {
        MoveBolt(game, map, {route[index], route[(index + 1) % route.size()]});
    }
}

/// Gives a key the time to reach the lock on a bolt, or gets the spider off it.
void Uncover(Driver& game, const BoardMap& map, Vec2 bolt) {
    constexpr std::size_t Tries = 10;
    // Running out of tries is not reported here; the caller learns of it when CanMake finds that
    // the bolt cannot be tapped.
    for (std::size_t attempt = 0; attempt < Tries && !TapReaches<Bolt>(bolt); ++attempt) {
        const Ref<BlockSpider> spider = TapReaches<BlockSpider>(bolt);
        if (spider && spider->IsBusy()) {
            // One that is still coming down does not jump yet.
            game.Until([spider] { return !spider || !spider->IsBusy(); }, "the spider to come down", 20);
        }
        // Between two bolts the spider comes back after every second move, so every other walk is a step longer.
        spider ? ShooSpider(game, map, 1 + attempt % 2) : game.Wait(0.5f);
    }
}

/// Whether a tappable bolt stands in the first pin's hole, and the second pin's hole would take it.
bool CanMake(const BoardMap& map, Game::Level::MoveData move) {
    // Null for an unknown pin as well as for a hole that is not a HoleSpot; either makes the move
    // impossible.
    const auto holeOf = [&](int pin) -> const HoleSpot* {
        const auto found = std::ranges::find(map.holes, pin, [](const Ref<Hole>& hole) { return hole->ID; });
        return found == map.holes.end() ? nullptr : dynamic_cast<const HoleSpot*>(found->Get());
    };
    const HoleSpot* from = holeOf(move.from);
    const HoleSpot* to = holeOf(move.to);
    return from && to && from->ConnectedBolt() && CanTap(*from->ConnectedBolt()) && !to->ConnectedBolt() &&
           !to->data.isLocked && Game::Tormelk::ObjectSelectionHandler::IsSpotValid(to->GetPosition());
}

// IsGameLoaded has to come first, because RunningLevel fails when no level is loaded.
bool IsRoundRunning() {
    return Game::Controller::IsGameLoaded() && RunningLevel().LevelTimer() && !RunningLevel().isFinished;
}

}  // namespace

Game::GameController& RunningLevel() {
    if (!Game::Controller::IsGameLoaded()) {
        Fail("no level is running");
    }
    return *Game::Controller::Instance->gameController;
}

// "round" is the plain SubLevel, whereas the message in Solve adds one: SubLevel 0 appears here as
// 0 and there as round 1.
Json DescribeBoard() {
    const Game::LevelSession& session = *RunningLevel().Session;
    Json board{{"mode", EnumName(session.GameMode)}, {"level", session.CurrentLevel}, {"round", session.SubLevel}};
    board.update(DriverOf(session.GameMode).describe());
    return board;
}

void Solve(Driver& game, float pauseSeconds) {
    // Closing a screen makes the condition false for that look, so the round counts as running
    // only on a later look that finds nothing left to close.
    game.Until([&] { return !CloseHelp(game) && IsRoundRunning(); }, "a round");
    // Kept so that the result is read from the level that was played, as RunningLevel looks up the
    // current one at each call.
    const Ref<Game::GameController> level = RunningLevel();
    DriverOf(level->Session->GameMode).solve(game, pauseSeconds);
    // A solver may return while its last move is still playing out. A finished round can also be a
    // lost one, hence the check that follows.
    game.Until([&] { return level->isFinished; },
               fmt::format("the solution to end round {}", level->Session->SubLevel + 1));
    if (level->isLost) {
        Fail("the solution lost the round");
    }
}

// A screen counts as in front only if something takes touches at the centre of the view. Screens
// of a finished round are left alone. After a true result the caller should look again, since
// another screen may be waiting behind.
bool CloseHelp(Driver& game) {
    // The first screen is the HUD.
    const std::vector<std::string> screens = game.Screens();
    if (screens.size() < 2 || !Game::Controller::IsGameLoaded() || RunningLevel().isFinished ||
        !Engine::Input::HandlerAt(Engine::Camera::MainView().Centre())) {
        return false;
    }
    game.Back();
    game.Frames(FramesPerLook);
    return true;
}

BoardMap& CurrentBoard() {
    auto* map = dynamic_cast<BoardMap*>(RunningLevel().LevelSpawner().CurrentLevelMap().Get());
    if (!map) {
        Fail("there is no board of bolts");
    }
    return *map;
}

// Frames run before the first look, so a move that has just been tapped can set the blocks going.
// The limit is 8 seconds of unscaled time; when it runs out the result is still true if the round
// goes on, so true does not prove that the blocks are at rest.
bool Settle(Driver& game, const BoardMap& map) {
    const CancellationToken mapLife = map.WhileAlive();
    const auto isOver = [&] { return mapLife.IsCancelled() || !IsRoundRunning(); };
    const auto isAtRest = [](const Ref<Block>& block) { return !block->rb->IsKinematic() && block->rb->IsResting(); };
    for (const double end = Time::Now(Clock::Unscaled) + LongestSettlingSeconds;
         !Time::HasReached(end, Clock::Unscaled);) {
        game.Frames(FramesPerLook);
        // The order matters: isOver guards map.blocks, which must not be read once the map is
        // gone.
        if (isOver() || (!CloseHelp(game) && std::ranges::all_of(map.blocks, isAtRest))) {
            break;
        }
    }
    return !isOver();
}

bool CanTap(const Component& piece) {
    const Engine::TapArea* area = Engine::Input::TapAreaAt(piece.Root().Position());
    return area && &area->Root() == &piece.Root();
}

// Both pins are hole IDs. The taps are not checked here, so a caller that needs to know whether
// the move is possible asks CanMake first.
void MoveBolt(Driver& game, const BoardMap& map, Game::Level::MoveData move) {
    for (const int pin : {move.from, move.to}) {
        game.Tap(Driver::ToPixels(map.PinPosition(pin)));
    }
}

void PlayStoredSolution(Driver& game, const BoardMap& map, float pauseSeconds) {
    if (map.solution.empty()) {
        Fail("the board {} has no stored solution", map.Root().name);
    }
    const CancellationToken mapLife = map.WhileAlive();
    // The loop runs over a copy, because the map and its list may be destroyed during a move.
    for (const Game::Level::MoveData move : std::vector(map.solution)) {
        if (mapLife.IsCancelled() || !Settle(game, map)) {
            return;
        }
        game.Wait(pauseSeconds);
        // This must precede CanMake, which would turn the move down while a lock or a spider still
        // covers the bolt.
        Uncover(game, map, map.PinPosition(move.from));
        if (!CanMake(map, move)) {
            return;
        }
        MoveBolt(game, map, move);
    }
}

Json DescribePieces(const BoardMap& map) {
    Json pieces{{"bolts", Json::array()}, {"holes", Json::array()}, {"blocks", Json::array()}};
    for (const Ref<Bolt>& bolt : map.bolts) {
        pieces["bolts"].push_back(PlaceOf(*bolt));
    }
    for (const Ref<Block>& block : map.blocks) {
        pieces["blocks"].push_back(PlaceOf(*block));
    }
    for (const Ref<Hole>& hole : map.holes) {
        const auto* spot = dynamic_cast<const HoleSpot*>(hole.Get());
        Json entry = PlaceOf(*hole);
        // "free" says only that no bolt stands in the hole; a block may still cover it. A hole
        // that is not a HoleSpot is given as not locked.
        entry.update({{"free", !hole->ConnectedBolt()}, {"locked", spot && spot->data.isLocked}});
        pieces["holes"].push_back(entry);
    }
    return pieces;
}

Json PlaceOf(const Component& piece) {
    const Vec2 pixels = Driver::ToPixels(piece.Root().Position());
    return {{"x", Engine::RoundToInt(pixels.x)}, {"y", Engine::RoundToInt(pixels.y)}};
}

}  // namespace Drive
