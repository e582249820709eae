/*
 * Builds the scrolling map of islands and the numbered area markers on them. AdventureWorldMap
 * fetches the progress and creates the islands from the player's own world upwards; each
 * IslandView then works out the state of its markers from that same progress. Areas are numbered
 * from 0 across all worlds, so an island's first area follows from its world's index.
 */
#include "Game/GameModes/Adventure/IslandView.h"

#include "Engine/Animation/Animator.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Screens/Common/Notices.h"

using namespace Game::Adventure;

namespace {

using Game::GlobalProperty;
using Look::Tone;
using StatusState = UI::StateHandler::StatusState;

constexpr float MarkerSide = 128;
/// Along the path that every island's picture has.
constexpr std::array<Vec2, GlobalProperty::AdventureLevelPerWorld> MarkerPlaces{
    {{-290, -150}, {-40, -190}, {240, -130}, {110, 60}, {-150, 90}}};

constexpr float FirstIslandY = 565.625f;
constexpr float IslandSpacing = 1000;
constexpr float RoomAbove = 500;

}  // namespace

void IslandMarker::SetUp(int level, bool isCurrent, bool locked, bool isFinished, int lockLevel) {
    isLocked = locked;
    lockLv = lockLevel;
    levelText->SetText(std::to_string(level + 1));
    lockLevelText->SetText(fmt::format("Level {}", lockLevel));
    lockLevelObj->SetActive(locked);
    finishObj->SetActive(isFinished);
    currentObj->SetActive(isCurrent);
    // A lock outranks the other states, so a current area that is still locked gets the grey plate
    // but keeps its pin. An open area that is neither current nor finished looks locked as well,
    // though without the level tag.
    const StatusState whenOpen = isCurrent    ? StatusState::Current
                                 : isFinished ? StatusState::Unlock
                                              : StatusState::Lock;
    face->SetState(locked ? StatusState::Lock : whenOpen);
}

void IslandMarker::Select() const {
    if (isLocked) {
        QuickNoticePopUp::Open(fmt::format("Complete lv.{}", lockLv));
    }
}

void IslandMarker::Layout() {
    const auto button = Look::BareButton(Root(), "Marker", Vec2::All(MarkerSide)).OnClick(this, &IslandMarker::Select);
    auto& plate = Look::Plate(button, Vec2::All(MarkerSide), Tone::Grey).Add<ImageStateHandler>();
    // In the order of the states: Lock, Unlock, Current.
    plate.sprites = {Look::Toned("kit/plate", Tone::Grey), Look::Toned("kit/plate", Tone::Green),
                     Look::Toned("kit/plate", Tone::Orange)};
    face = plate;
    levelText = Look::Label(button, "", Look::Text::Heading, {110, 90}).At({0, 8});
    finishObj = Look::Icon(button, "icons/check", 64).At(Anchor::TopRight, {-6, -6});
    const Look::CaptionWidget tag = Look::Tag(button, "", Tone::Violet, 190).At(Anchor::Bottom, {0, -16});
    lockLevelObj = tag;
    lockLevelText = tag.label;
    currentObj = Look::Icon(button, "adventure/pin", 100);
    currentObj->Add<Engine::Animator>()
        .State("Hop")
        .Move(currentObj, {0, 100}, {0, 124}, {{0, 0}, {0.45f, 1}, {0.9f, 0}})
        .Loop();
}

IslandView& IslandView::Create(Object& parent, int world, const Game::ChallengeModeProgress& progress) {
    auto& island = Assets::Load<Engine::Prefab>(fmt::format(Address, world))->Instantiate(parent).Require<IslandView>();
    island.SetUp(world, progress);
    return island;
}

void IslandView::SetUp(int world, const Game::ChallengeModeProgress& progress) {
    // With five areas to a world, world 2 begins at area 10. A player at area 9 has not reached
    // it, so its markers are hidden and the lock is shown; at area 10 this turns round.
    const int first = world * GlobalProperty::AdventureLevelPerWorld;
    int level = first;
    for (IslandMarker* marker : Root().GetAllInChildren<IslandMarker>()) {
        marker->SetUp(level, level == progress.progress, level >= progress.maxTier, level < progress.progress,
                      progress.UnlockLevelOf(level));
        marker->Root().SetActive(progress.progress >= first);
        ++level;
    }
    lockObj->SetActive(progress.progress < first);
}

void IslandView::Layout(int world) {
    Look::Picture(Root().Sized(Size), IslandOf(world), Size);
    for (const Vec2 place : MarkerPlaces) {
        Look::Box(Root()).At(place).Add<IslandMarker>().Layout();
    }
    const auto lock = Look::BareButton(Root(), "LockedIsland", {900, 620}).OnClick(this, [] {
        QuickNoticePopUp::Open("Finish the previous island to unlock");
    });
    Look::Picture(lock, "adventure/clouds", {1000, 640}).At({0, -20});
    Look::Icon(lock, "icons/lock", 220);
    lockObj = lock;
    const auto title = Look::Ribbon(Root(), WorldAt(world).title, ToneOf(world), 620).At(Anchor::Bottom, {40, 20});
    Look::Icon(title, {}, 170).At(Anchor::Left, {-40, 10}).Add<WorldKeyItemIconUI>(world);
}

void AdventureWorldMap::Layout() {
    holder = Look::Box(Root());
    // Both anchors lie on the top edge, so the width follows the view while sizeDelta.y is the
    // height itself, which SetUp relies on.
    holder->anchorMin = holder->pivot = Anchor::TopLeft;
    holder->anchorMax = Anchor::TopRight;
    Root().Add<Engine::ScrollView>().content = holder;
    comingSoonObj = Look::Picture(Root(), "adventure/clouds", {1000, 640}).Hidden();
    Look::Label(*comingSoonObj, "More islands are coming soon!", Look::Text::CardHeading, {560, 180});
}

Task<> AdventureWorldMap::SetUp() {
    const auto progress = co_await Engine::WithCancellation(
        Game::ChallengeModeProgressHandler::GetProgress(Game::EGameMode::Adventure), WhileAlive());
    const int first = Game::Controller::WorldOf(progress.progress);
    // With 6 worlds and the player in world 4, two islands are shown. Past the last world the
    // count is 0 and the notice of coming islands appears instead.
    const int count = std::clamp(TotalWorlds() - first, 0, MostIslands);
    for (int index = 0; index < count; ++index) {
        IslandView::Create(*holder, first + index, progress)
            .Root()
            .At(Anchor::Bottom, {0, FirstIslandY + IslandSpacing * static_cast<float>(index)});
    }
    holder->sizeDelta.y =
        std::max(Root().Size().y, FirstIslandY + IslandSpacing * static_cast<float>(count - 1) + RoomAbove);
    // Starts at the bottom, where the player's own island lies. The height has to be set first, as
    // the position is relative to it.
    Root().Require<Engine::ScrollView>().SetNormalizedPosition({0, 0});
    comingSoonObj->SetActive(count == 0);
}
