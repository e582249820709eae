/*
 * Brings the real game to the start of a round on the board of one file. The constructor parses a
 * main mode board, or takes a colour board's template, and gives `StartHostLevel` a callback that
 * registers it as an asset. `StartHostLevel` waits for the save records, writes the progress into
 * them, goes home, has the board registered and only then starts the level whose room name it
 * took. `BlankGame` and `StartWithoutSaves` keep the game's data in a scratch folder and its
 * preferences nowhere.
 */
#include "Levels/Workbench.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Puzzle/Flow/TemplateLevelSpawner.h"
#include "Levels/ColourBoards.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace Levels {
namespace {
using Game::Controller;

class NoStorage final : public Platform::PreferenceStorage {
public:
    std::map<std::string, Platform::PreferenceValue> ReadAll() override { return {}; }
    void Write(const std::vector<Change>&, bool) override {}
};

/// Whether the bus has carried a key while this lived.
class Sighting final : public Engine::Lifetime {
public:
    explicit Sighting(EventKey key) {
        Messenger::onBroadcast.Add(this, [this, key](EventKey sent) { seen = seen || sent == key; });
    }
    // The callback holds `this`, so the lifetime it is bound to ends here, while `seen` still
    // exists.
    ~Sighting() override { EndLife(); }

    bool seen = false;
};

// The process id keeps benches in different processes apart. Within one process the path stays the
// same, so `GoHome` deletes the folder that `BlankGame` named.
std::filesystem::path ScratchFolder() {
    return std::filesystem::temp_directory_path() / fmt::format("tormelk-levels-{}", getpid());
}

}  // namespace

Workbench::Workbench(const std::filesystem::path& file, Platform::PixelSize screen)
    : game(BlankGame(screen), StartWithoutSaves) {
    using Game::Level::LevelMapSO;
    // A colour board leaves `board` null, and the choice of mode and of asset below goes by that.
    if (!IsColourBoard(file)) {
        board = LevelMapSO::Parse(Engine::ReadJson(file), file.stem());
        board->baseMap = LevelMapSO::DefaultBaseMap;
    }
    const Game::EGameMode mode = board ? Game::EGameMode::Normal : ModeOf(file);
    StartHostLevel(game, mode, {{Game::EGameMode::Normal, HostLevel}}, [&](const std::string& room) {
        if (board) {
            // The loader reads `board` through `this` when it is called, so the bench must stay
            // where it is for as long as the game may load the map.
            Assets::Register<LevelMapSO>(LevelMapSO::Address(room), [this] { return board; });
        } else {
            // The template is read now and the loader owns its copies, so it does not depend on
            // `file` later.
            Assets::Register<Engine::Prefab>(fmt::format(Game::TemplateLevelSpawner::AddressFormat, room),
                                             [template_ = TemplateOf(file), name = file.stem().string()] {
                                                 return std::make_shared<Engine::Prefab>(name, template_);
                                             });
        }
    });
}

void Workbench::StartHostLevel(Drive::Driver& game, Game::EGameMode mode,
                               const std::map<Game::EGameMode, int>& progress,
                               const std::function<void(const std::string& room)>& lend) {
    game.Until(Service::PlayerDataService::IsReady, "the save records");
    for (const auto& [each, level] : progress) {
        PlayerSave().playData.GetData(each).level = level;
    }
    GoHome(game);

    Game::LevelSession session = Controller::GetCurrentSession(mode);
    // Both are set, so that the session plays the host level whatever level the progress gave it.
    session.Level = session.CurrentLevel = HostLevel;
    lend(Game::Rounds::Room(session, 0).map);
    Controller::StartLevel(mode, session).Forget();
    // A board that cannot be built sends the game home, with the reason in its list of errors.
    const Sighting start(EventKey::OnGameStart);
    // Waiting for the start alone would never notice a board that fails to build, so either
    // outcome ends the wait.
    game.Until([&] { return start.seen || Controller::Instance->lastLevelFailed; }, "the round to start");
    if (Controller::Instance->lastLevelFailed) {
        Fail("{}", fmt::join(game.TakeErrors(), "; "));
    }
    Controller::Instance->gameController->LevelTimer()->Time = EndlessSeconds;
}

Drive::Options Workbench::BlankGame(Platform::PixelSize screen) {
    return {.dataFolder = ScratchFolder(), .size = screen};
}

// The storage is swapped before the game starts, so that what it reads from the preferences on its
// way up is already empty.
void Workbench::StartWithoutSaves() {
    Platform::Host::Current().preferences = std::make_unique<Platform::Preferences>(std::make_unique<NoStorage>());
    Game::App::Start();
}

void Workbench::GoHome(Drive::Driver& game) {
    // The guard also deletes the folder when the wait below fails.
    const ScopeGuard tidy([] { std::filesystem::remove_all(ScratchFolder()); });
    game.Until([] { return Scenes::Active().name == SceneKey::MENU && !LoadingScreen::Instance; }, "the home scene");
}

bool Workbench::IsWon() {
    return Drive::RunningLevel().isFinished && !Drive::RunningLevel().isLost;
}

}  // namespace Levels
