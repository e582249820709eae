/*
 * Shows the state of a running area: its name, the blocks and keys found, and a small map for
 * finding the way back. The views read their totals from the current level map when they are laid
 * out, so the map must be there first. After that they follow messenger events, apart from the map
 * marker, which follows the camera every frame.
 */
#include "Game/GameModes/Adventure/AdventureHud.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/GameModes/Adventure/AdventureLevelMap.h"
#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"
#include "Game/GameModes/Adventure/AreaSketch.h"
#include "Game/GameModes/Adventure/World.h"
#include "Game/Look/Look.h"
#include "Game/Puzzle/Board/CameraController.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/SpecialObjects/CollectableItem.h"

using namespace Game::Adventure;

namespace {

// Sets the boxes, the width of the pill inside and the offset of the right-hand counter, so that
// they stay in step.
constexpr Vec2 CounterSize{270, 110};
constexpr Shaker::Style CounterShake{.pause = 0.2f, .seconds = 0.2f, .stillSeconds = 0.05f, .amplitude = 15};

}  // namespace

void AdventureStageView::Layout() {
    Look::Label(Root(), AreaName(Game::Controller::Instance->CurrentLevelSession->CurrentLevel), Look::Text::Title,
                {380, 100})
        .At({0, 26});
    Look::Label(Root(), WorldAt(RunningWorld()).title, Look::Text::Small, {380, 52}).At({0, -46});
}

void AdventureCounter::Layout(Engine::Sprite picture, int all) {
    const Look::PillWidget pill = Look::CounterPill(Root(), std::move(picture), CounterSize.x);
    // Kept for the key counter, whose tokens fly to it.
    icon = pill.icon.Root();
    totalText = pill.label;
    shaker = Shaker(pill, CounterShake);
    total = all;
    // Writes the starting text, such as "0/30", before anything has been counted.
    Show();
}

void AdventureCounter::CountOne() {
    ++count;
    Show();
    shaker.Shake();
}

void AdventureBlockView::Layout() {
    int totalBlock = 0;
    for (const Ref<Game::Level::LevelZone>& zone : AdventureLevelMap::Current()->zones) {
        // Locked zones count too, so the total covers the whole area from the start. Zones of 12,
        // 8 and 10 blocks give 30.
        totalBlock += static_cast<int>(zone->originBlocks.size());
    }
    AdventureCounter::Layout("hud/blocks", totalBlock);
    // Also while hidden, as the HUD is when the hammer strikes.
    Messenger::AddListener<EventKey::OnBlockCollected>(this, [this](Block&) { CountOne(); });
}

void AdventureKeyView::Layout() {
    AdventureCounter::Layout(WorldAt(RunningWorld()).itemSrite, AdventureLevelMap::Current()->totalKey);
    // The event only starts the flight. The count goes up when the token lands, so the number may
    // trail the keys already collected.
    Messenger::AddListener<EventKey::OnCollectableItemApplied>(
        this, [this](CollectableItem& key) { return FlyIn(key.Root().Position()); });
}

// Takes the start as a position and not as the key, which may be gone by the time the pool
// delivers a token.
Task<> AdventureKeyView::FlyIn(Vec2 from) {
    const auto token =
        co_await Engine::WithCancellation(Game::Pool::Take<ZoneKeyToken>(ZoneKeyToken::Address), WhileAlive());
    // The cancellation above covers only the wait for the token. The HUD can still go during the
    // flight, hence the check before counting.
    token->Spawn(from, icon, [self = Ref(this)] {
        if (self) {
            self->CountOne();
        }
    });
}

void AdventureMiniMap::Layout() {
    const Ref<AdventureLevelMap> map = AdventureLevelMap::Current();
    // Worked out once, in world units, which holds as long as the map keeps its place and scale.
    area = map->Root().WorldMatrix().Bounds(map->data->Area());
    Look::Surface(Root(), {}, Look::Colors::Shade).Stretch(Engine::Insets::All(-20));
    // The pin is a child of the sketch, and `OnLateUpdate` relies on that for its scale.
    target = Look::Icon(SketchArea(Root(), *map->data, RunningWorld()), "adventure/pin", 84);
}

void AdventureMiniMap::OnLateUpdate() {
    // Turns the camera's distance from the centre into a share of the area, then into a distance
    // on the sketch. With an area 40 wide and a sketch 300 wide, 10 to the right becomes 10 / 40 *
    // 300 = 75. Nothing clamps it, so a camera beyond the area takes the pin off the sketch.
    target->At((CameraController::Instance->GetPosition() - area.Centre()) / area.Size() * target->Parent()->Size());
}

void Adventure_GamePanel::Layout() {
    using enum Game::EGameAction;
    // The stock stage label and block counter are turned off because their adventure versions are
    // added below.
    Object& screen = GamePanel::Layout({.actions = {Unscrew, Hammer, ReplayAdventure},
                                        .showsStage = false,
                                        .countsBlocks = false,
                                        .offersSkip = false});
    Look::Box(screen, {380, 180}).At(Anchor::Top, {0, -96}).Add<AdventureStageView>().Layout();
    Look::Box(screen, CounterSize).At(Anchor::TopLeft, {165, -205}).Add<AdventureKeyView>().Layout();
    // Left of the sale's button.
    const float blocksRight = -GamePanel::SaleAt.x + Look::Size::Target / 2 + Look::Size::Gap;
    // The box is placed by its centre, so half its width, 135, is added to the distance kept free
    // on the right.
    Look::Box(screen, CounterSize)
        .At(Anchor::TopRight, {-blocksRight - CounterSize.x / 2, -205})
        .Add<AdventureBlockView>()
        .Layout();

    miniMap = Look::Box(screen, {360, 280}).At({0, 380}).Hidden();
    // Laid out while hidden, so that showing it later is only a switch.
    miniMap->Add<AdventureMiniMap>().Layout();
    swipeTutText = Look::Surface(screen, {820, 110}, Look::Colors::Shade, 55).At({0, -300}).Hidden();
    Look::Label(*swipeTutText, "Swipe back to the open board", Look::Text::Body).Stretch();
}

void Adventure_GamePanel::OnCreate() {
    GamePanel::OnCreate();
    Messenger::AddListener<EventKey::OnZoneMoved>(this,
                                                  [this](Game::Level::LevelZone& zone) { ShowWayBack(zone.isLocked); });
    // Unlocking a zone in view needs no move, so the hint has to be taken down here as well.
    Messenger::AddListener<EventKey::OnZoneUnlocked>(this, [this](Game::Level::LevelZone&) { ShowWayBack(false); });
}

void Adventure_GamePanel::ShowWayBack(bool shown) {
    miniMap->SetActive(shown);
    swipeTutText->SetActive(shown);
}
