/*
 * Turns a press, a drag and a release into a one-step move of the camera between zones. Game
 * events switch swiping on and off and rebuild the grid; OnUpdate records where a press began and
 * hands the distance to Swipe, which picks a cell and starts the glide. BuildGrid must run before
 * the first swipe.
 */
#include "Game/GameModes/Adventure/ScreenMoveHandler.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Input.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/GameModes/Adventure/AdventureLevelMap.h"
#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"
#include "Game/Puzzle/Board/CameraController.h"

namespace Game::Adventure {
namespace {

constexpr float ShortestSwipe = 0.1f;  ///< Of the screen.
constexpr float GlidePerFrame = 0.2f;

std::pair<int, int> CellOf(const Level::LevelZone& zone) {
    return Level::ZoneMap::CellOf(zone.Root().anchoredPosition);
}

}  // namespace

void ScreenMoveHandler::OnCreate() {
    Messenger::AddListener<EventKey::OnGameStart>(this, &ScreenMoveHandler::BuildGrid);
    Messenger::AddListener<EventKey::OnGameFinished>(this,
                                                     [this](LevelSession&, bool, ELoseReason) { active = false; });
    Messenger::AddListener<EventKey::OnBoltSelected>(this, [this] { active = false; });
    Messenger::AddListener<EventKey::OnBoltReleased>(this, [this] { active = true; });
    Messenger::AddListener<EventKey::OnGamePaused>(this, [this](bool isPaused) { active = !isPaused; });
    // The map takes the camera to each stage that opens, and the next swipe starts from there.
    Messenger::AddListener<EventKey::OnZoneUnlocked>(this, [this](Level::LevelZone&) {
        // A glide still under way would pull the camera away from the opened stage.
        gliding.Cancel();
        current = CellOf(*AdventureLevelMap::Current()->OpenZones().front());
    });
}

void ScreenMoveHandler::BuildGrid() {
    active = true;
    matrix.clear();
    for (const Ref<Level::LevelZone>& zone : AdventureLevelMap::Current()->zones) {
        matrix[CellOf(*zone)] = zone;
    }
}

void ScreenMoveHandler::OnUpdate() {
    using Engine::Input;
    if (Input::WentDown() && !Input::IsPressOnScreen()) {
        startPoint = Input::ScreenPosition();
    }
    // Checked on every frame, so a bolt picked up in mid-press drops the swipe.
    if (!active || Input::IsPressOnScreen()) {
        startPoint.reset();
    }
    if (Input::WentUp() && startPoint) {
        Swipe((Input::ScreenPosition() - *std::exchange(startPoint, std::nullopt)) / Engine::ScreenSize());
    }
}

void ScreenMoveHandler::Swipe(Vec2 swipe) {
    if (swipe.Length() < ShortestSwipe) {
        return;
    }
    const Vec2 direction = swipe.Normalized();
    // A swipe of (0.3, 0.1) normalises to about (0.95, 0.32) and rounds to one column and no row;
    // an even diagonal gives 0.71 twice and moves both.
    const int columns = Engine::RoundToInt(direction.x);
    const int rows = Engine::RoundToInt(direction.y);
    // The grid must hold a zone, as the maximum of an empty range is undefined. At column 0 a
    // swipe to the right asks for -1 and is held at 0.
    const auto clamped = [this](int index, auto part) {
        return std::clamp(index, 0, std::ranges::max(matrix | std::views::keys | std::views::transform(part)));
    };
    const Cell target{clamped(current.first - columns, &Cell::first), clamped(current.second - rows, &Cell::second)};
    // The test with contains comes first because operator[] would insert an empty entry for a gap
    // in the grid.
    if (matrix.contains(target) && matrix[target]) {
        current = target;
        GlideTo(matrix[target]).Forget();
    }
}

Task<> ScreenMoveHandler::GlideTo(Ref<Level::LevelZone> zone) {
    co_await CameraController::Instance->LerpPosition(zone->Focus(), GlidePerFrame, gliding.Restart());
    // The zone may be gone by the time the camera arrives.
    if (zone) {
        Messenger::Broadcast<EventKey::OnZoneMoved>(*zone);
    }
}

}  // namespace Game::Adventure
