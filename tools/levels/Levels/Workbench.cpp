#include "Levels/Workbench.h"

#include "Engine/UI/Input.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/SceneLoader/LoadingScreen.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Puzzle/Flow/TemplateLevelSpawner.h"
#include "Levels/ColourBoards.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace Levels {
namespace {
using Game::Controller;

/// The first level that has one round and no tutorial lends its place to the board.
constexpr int HostLevel = 1;
constexpr float EndlessSeconds = 3599;

class NoStorage final : public Platform::PreferenceStorage {
public:
    std::map<std::string, Platform::PreferenceValue> ReadAll() override { return {}; }
    void Write(const std::vector<Change>&, bool) override {}
};

std::filesystem::path ScratchFolder() {
    return std::filesystem::temp_directory_path() / fmt::format("tormelk-levels-{}", getpid());
}

}  // namespace

Workbench::Workbench(const std::filesystem::path& file, Platform::PixelSize screen)
    : game(BlankGame(screen), StartWithoutSaves) {
    using Game::Level::LevelMapSO;
    if (!IsColourBoard(file)) {
        board = LevelMapSO::Parse(Engine::ReadJson(file), file.stem());
        board->baseMap = LevelMapSO::DefaultBaseMap;
    }
    game.Until(Service::PlayerDataService::IsReady, "the save records");
    PlayerSave().playData.GetData(Game::EGameMode::Normal).level = HostLevel;
    GoHome(game);

    Game::LevelSession session{.Level = HostLevel, .CurrentLevel = HostLevel};
    if (board) {
        Assets::Register<LevelMapSO>(LevelMapSO::Address(Game::Rounds::Room(session, 0).map), [this] { return board; });
    } else {
        session.GameMode = ModeOf(file);
        Assets::Register<Engine::Prefab>(
            fmt::format(Game::TemplateLevelSpawner::AddressFormat, Game::Rounds::Room(session, 0).map),
            [template_ = TemplateOf(file), name = file.stem().string()] {
                return std::make_shared<Engine::Prefab>(name, template_);
            });
    }
    Controller::StartLevel(session.GameMode, session).Forget();
    game.UntilEvent("OnGameStart");
    Controller::Instance->gameController->LevelTimer()->Time = EndlessSeconds;
}

Drive::Options Workbench::BlankGame(Platform::PixelSize screen) {
    return {.dataFolder = ScratchFolder(), .size = screen};
}

void Workbench::StartWithoutSaves() {
    Platform::Host::Current().preferences = std::make_unique<Platform::Preferences>(std::make_unique<NoStorage>());
    Game::App::Start();
}

void Workbench::GoHome(Drive::Driver& game) {
    const ScopeGuard tidy([] { std::filesystem::remove_all(ScratchFolder()); });
    game.Until([] { return Scenes::Active().name == SceneKey::MENU && !LoadingScreen::Instance; }, "the home scene");
}

bool Workbench::IsWon() {
    return Drive::RunningLevel().isFinished && !Drive::RunningLevel().isLost;
}

bool Workbench::CanTap(const Component& piece) {
    const Engine::TapArea* area = Engine::Input::TapAreaAt(piece.Root().Position());
    return area && &area->Root() == &piece.Root();
}

}  // namespace Levels
