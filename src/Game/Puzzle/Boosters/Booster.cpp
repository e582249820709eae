/*
 * Creates boosters by type and registers the screens and effects they need. GetBooster has Make
 * build the object and then gives it the level's controller; a booster with a target also needs
 * that set by the caller before Trigger. Boosters::Register has to run before the first sale.
 */
#include "Game/Puzzle/Boosters/Booster.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Puzzle/Boosters/BoardBoosters.h"
#include "Game/Puzzle/Boosters/BoosterPanel.h"
#include "Game/Puzzle/Boosters/LevelBoosters.h"
#include "Game/Puzzle/Boosters/PickPanels.h"
#include "Game/Puzzle/Boosters/ScreenKeys.h"
#include "Game/Puzzle/Flow/GameController.h"

namespace Game {
namespace {

std::shared_ptr<Booster> Make(EBooster type) {
    // Without a default case, a compiler can warn about a new type that is not handled here.
    switch (type) {
        case EBooster::Hint: return std::make_shared<HintBooster>();
        case EBooster::Undo: return std::make_shared<UndoBooster>();
        case EBooster::Unscrew: return std::make_shared<UnscrewBooster>();
        case EBooster::AddTime: return std::make_shared<BonusTimeBooster>();
        case EBooster::UnlockHole: return std::make_shared<HoleUnlockBooster>();
        case EBooster::Replay: return std::make_shared<ReplayBooster>();
        case EBooster::Hammer: return std::make_shared<HammerBooster>();
        case EBooster::Skip: return std::make_shared<SkipBooster>();
        case EBooster::ReplayLevel: return std::make_shared<ReplayLevelBooster>();
        case EBooster::SkipLevel: return std::make_shared<SkipLevelBooster>();
        case EBooster::Resolve: return std::make_shared<ResolveBooster>();
        case EBooster::AdventureReplay: break;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Booster> Booster::GetBooster(GameController& gameController, EBooster type) {
    auto booster = Make(type);
    // Trigger reaches the round through this reference, so it is set before the object is handed
    // out. A type without an object passes through as null.
    if (booster) {
        booster->gameController = gameController;
    }
    return booster;
}

void Boosters::Register() {
    namespace Key = UI::Key;
    for (const char* address :
         {Key::BoosterPanel, Key::ReplayBoosterPanel, Key::Time_BoosterPanel, Key::Undo_BoosterPanel,
          Key::Unscrew_BoosterPanel, Key::UnlockHole_BoosterPanel, Key::Hammer_BoosterPanel}) {
        // These seven addresses share one class, and SetUp tells each panel what it sells after it
        // is created.
        UI::RegisterScreen<BoosterPanel>(address);
    }
    // The pick panels get their booster and prompt here, since PickBolt and PickBlock open them
    // without passing either.
    UI::RegisterScreen<UnscrewPanel>(Key::UnscrewPanel, EBooster::Unscrew, "Tap a bolt to take it out");
    UI::RegisterScreen<HammerPanel>(Key::HammerPanel, EBooster::Hammer, "Tap a block to smash it");
    RegisterBoardBoosterEffects();
}

}  // namespace Game
