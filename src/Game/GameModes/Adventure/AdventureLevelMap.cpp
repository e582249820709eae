/*
 * Runs a level of several boards that open stage by stage. CreateFromData builds a zone for each
 * entry of the asset, SetUp prepares them and starts listening, and the start of the game opens
 * stage 0. A golden key then starts RunKeySequence, which pauses play, clears the stage's zones
 * and calls UnlockNewZone to move on or win. currentZone decides which zones count as open. The
 * zones must stay sorted by stage, because front() and back() stand for the first and the last
 * stage.
 */
#include "Game/GameModes/Adventure/AdventureLevelMap.h"

#include "Engine/Graphics/SpriteRenderer.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/GameModes/Adventure/AdventureKeyPanel.h"
#include "Game/GameModes/Adventure/AdventureLevelMapSO.h"
#include "Game/GameModes/Adventure/ScreenKeys.h"
#include "Game/Look/Theme.h"
#include "Game/Puzzle/Board/BlockCollector.h"
#include "Game/Puzzle/Board/CameraController.h"
#include "Game/Puzzle/Board/ObjectSelectionHandler.h"
#include "Game/Puzzle/Board/OutsideZone.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/ELoseReason.h"
#include "Game/Puzzle/Flow/LevelPause.h"
#include "Game/Puzzle/Flow/LevelSpawner.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Puzzle/SpecialObjects/CollectableItem.h"
#include "Game/Screens/Level/RoundNotices.h"
#include "Game/Screens/Level/ScreenKeys.h"
#include "Game/StartUp/FullScreenStateTracker.h"

namespace Game::Adventure {
namespace {

using Level::LevelZone;

// The fixed waits of a key sequence add up to 0.5 + 0.3 + 0.25 + 0.2 = 1.25 seconds before a
// further stage, and to 0.25 + 0.2 + 1.5 = 1.95 seconds on the last.
constexpr float BeforeKeyPanelSeconds = 0.5f;
constexpr float AfterKeyPanelSeconds = 0.3f;
constexpr float KeyTokenSeconds = 0.25f;
constexpr float AfterClearingSeconds = 0.2f;
constexpr float ClearPanelSeconds = 1.5f;
constexpr float GlidePerFrame = 0.07f;

/// Not paused, held by a booster, out of time or over.
bool IsClockRunning() {
    const LevelTimerHandler* clock = Controller::Instance->gameController->LevelTimer();
    // Without a timer this is false, so a key sequence waits until there is one.
    return clock && !clock->isPaused;
}

}  // namespace

Ref<AdventureLevelMap> AdventureLevelMap::Current() {
    if (!Controller::IsGameLoaded()) {
        return nullptr;
    }
    return dynamic_cast<AdventureLevelMap*>(
        Controller::Instance->gameController->LevelSpawner().CurrentLevelMap().Get());
}

void AdventureLevelMap::Layout() {
    Root().SetActive(false);
    Root().AddChild("Collector").Add<BlockCollector>().Layout();
    Root().AddChild("Outside").Add<OutsideZone>();
}

Task<> AdventureLevelMap::CreateFromData(Asset<Level::AdventureLevelMapSO> map) {
    data = map;
    Root().name = map->levelName;
    Assets::Load<Engine::Prefab>(fmt::format(BorderBackgroundAddress, map->borderObj))
        ->Instantiate(Root())
        .Require<AdventureBorderBackground>()
        .Surround(map->Area());
    // Building the zones one after another keeps them in the asset's order, which is by stage.
    for (const Level::ZoneMap& zone : map->zoneMaps) {
        // Bought holes are remembered under this name.
        zones.emplace_back(Root().AddChild(map->levelName + "_" + zone.levelName).Add<LevelZone>());
        co_await zones.back()->CreateZone(&zone);
    }
}

Task<> AdventureLevelMap::SetUp() {
    Root().SetActive(true);
    CameraController::Instance->SetPosition(zones.front()->Focus());
    std::vector<Task<>> setUps;
    for (const Ref<LevelZone>& zone : zones) {
        setUps.push_back(zone->SetUp());
    }
    co_await WhenAll(std::move(setUps));
    // Counting and listening start after every zone's set-up has ended, so that neither meets a
    // zone that is half ready.
    totalKey = static_cast<int>(Root().GetAllInChildren<ZoneKey>(false).size());
    Messenger::AddListener<EventKey::OnCollectableItemCollected>(this, &AdventureLevelMap::OnCollectableItemCollected);
    Messenger::AddListener<EventKey::OnGameStart>(this, [this] {
        OpenStage();
        CameraController::Instance->SetPosition(OpenZones().back()->Focus());
    });
}

void AdventureLevelMap::Clear() {
    for (const Ref<LevelZone>& zone : zones) {
        zone->Clear();
    }
    Messenger::RemoveListeners(this);
}

std::vector<Ref<LevelZone>> AdventureLevelMap::OpenZones() const {
    std::vector<Ref<LevelZone>> open = zones;
    std::erase_if(open, [this](const Ref<LevelZone>& zone) { return zone->ID != currentZone; });
    return open;
}

void AdventureLevelMap::OpenStage() {
    for (const Ref<LevelZone>& zone : OpenZones()) {
        zone->Unlock();
        zone->ActiveLevel();
    }
}

void AdventureLevelMap::UnlockNewZone() {
    // With stages 0 to 2, the third call makes currentZone 3, which no zone has, and the level is
    // won. A gap between stages would look like the end too, so the asset must not have one.
    ++currentZone;
    if (OpenZones().empty()) {
        Messenger::Broadcast<EventKey::LevelClear>(true, ELoseReason::None);
        return;
    }
    OpenStage();
    CameraController::Instance->LerpPosition(OpenZones().front()->Focus(), GlidePerFrame, WhileEnabled()).Forget();
}

void AdventureLevelMap::OnCollectableItemCollected(CollectableItem& item) {
    if (item.type == ECollectableItem::GoldenKey) {
        ++totalCollectedKey;
        RunKeySequence(item).Forget();
    }
}

Task<> AdventureLevelMap::RunKeySequence(Ref<CollectableItem> key) {
    // Keys take turns here. If stage 0 has two zones and both keys are collected, the first
    // sequence clears the stage and sets currentZone to 1; the second then finds its zone's ID 0
    // out of date and just reports its key. Nothing suspends between passing this loop and raising
    // the flag, so two sequences cannot both get through.
    while (isInKeySequence || !IsClockRunning()) {
        co_await NextFrame(WhileEnabled());
    }
    // A stage of several zones ends with its first key; the others only count.
    if (key->Root().GetInParents<LevelZone>()->ID != currentZone) {
        Messenger::Broadcast<EventKey::OnCollectableItemApplied>(*key);
        co_return;
    }
    const ScopeGuard running = ScopeGuard::Raise(isInKeySequence);
    const ScopeGuard withoutTaps = Tormelk::ObjectSelectionHandler::Instance->Suspend();
    ScopeGuard pause = Game::LevelPause::Hold();
    if (!IsLastZone()) {
        co_await ShowKeyPanel();
    }
    Messenger::Broadcast<EventKey::OnCollectableItemApplied>(*key);
    co_await Delay(KeyTokenSeconds, WhileEnabled());
    co_await ClearCurrentZone();
    // Play must not go on behind a pause screen that was opened meanwhile.
    co_await WaitUntil([] { return FullScreenStateTracker::CurrentState != EGameState::Paused; }, WhileEnabled());
    // Released by hand and not at the end of the scope, so that this hold is gone before the next
    // stage opens or the win is announced.
    pause.Release();
    UnlockNewZone();
}

Task<> AdventureLevelMap::ShowKeyPanel() {
    co_await Delay(BeforeKeyPanelSeconds, WhileEnabled());
    const auto panel = co_await UI::PanelManager::Open<AdventureKeyPanel>(UI::Key::AdventureKeyPanel);
    co_await panel->WaitForClose();
    co_await Delay(AfterKeyPanelSeconds, WhileEnabled());
}

Task<> AdventureLevelMap::ClearCurrentZone() {
    for (const Ref<LevelZone>& zone : OpenZones()) {
        co_await zone->HideAllHole();
    }
    co_await Delay(AfterClearingSeconds, WhileEnabled());
    // The last stage skips the key panel and shows this notice instead.
    if (IsLastZone()) {
        const auto notice =
            co_await UI::PanelManager::Open<ChallengeLevelClearPanel>(UI::Key::ChallengeLevelClearPanel);
        co_await Delay(ClearPanelSeconds, WhileEnabled());
        // The panel may have gone during the delay.
        if (notice) {
            notice->Hide();
        }
    }
}

}  // namespace Game::Adventure

void AdventureBorderBackground::Layout(Engine::Sprite ground) {
    Root().Add<Engine::SpriteRenderer>(std::move(ground), Look::Order::Board - 1);
}

void AdventureBorderBackground::Surround(const Engine::Rect& area) {
    constexpr Vec2 Margins{2.4f, 2.4f};
    // The margin is shared by opposite sides, so the ground reaches 1.2 units beyond the boards on
    // each.
    Root().At(area.Centre()).Require<Engine::SpriteRenderer>().size = area.Size() + Margins;
}
