/*
 * Holds the developer options behind the console: settings, which read and write a field as text,
 * and buttons, which run an action. Buttons work on what the settings hold at that moment, so Hour
 * is set first and AddHour pressed afterwards. Options are reached from the panel or by name
 * through Use, and refuse bad input by failing with a message. Their actions reach into the save,
 * the clock, the remote configuration, advertising and the running round.
 */
#include "Game/Developer/DebugConsoleOptions.h"

#include "Engine/Scene/Runtime.h"
#include "Game/Ads/AdService.h"
#include "Game/Ads/MediationAdapter.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SaveUtility.h"
#include "Game/DataManagement/TimeManager.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Developer/Options.h"
#include "Game/Economy/PurchaseHandler.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/RemoteConfig.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/GameModes/Adventure/AdventureLevelMap.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/LevelTimerHandler.h"
#include "Game/Puzzle/Flow/Rounds.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Screens/Common/ScreenKeys.h"
#include "Game/Screens/Home/HomePanel.h"
#include "Game/StartUp/InternetVerifier.h"
#include "Game/Trackers/AttributionService.h"
#include "Platform/Text.h"

#include <nlohmann/json.hpp>

namespace {
using DevelopmentOptions::Options;
using Option = DebugConsoleOptions::Option;
using Service::AdService;
using Service::PlayerDataService;

constexpr std::int64_t SecondsPerHour = 3600;
constexpr float AdBlockSeconds = 100;
constexpr int LastPackLevel = 999;

// Makes an editable option from an enum, integer or string field. Both functions keep a reference
// to the field, so it must outlive the option.
template <class T>
Option Setting(std::string category, std::string name, T& field) {
    Option option{std::move(category), name};
    option.get = [&field] {
        if constexpr (std::is_enum_v<T>) {
            return std::string(EnumName(field));
        } else {
            return fmt::to_string(field);
        }
    };
    option.set = [&field, name](const std::string& text) {
        std::optional<T> value;
        if constexpr (std::is_enum_v<T>) {
            value = ParseEnum<T>(text);
        } else if constexpr (std::is_integral_v<T>) {
            value = ParseInt(text);
        } else {
            value = text;
        }
        // Checked before the assignment, so text that does not parse leaves the field alone.
        // Strings always pass.
        if (!value) {
            Fail("'{}' is no value for {}", text, name);
        }
        field = *value;
    };
    // Choices are listed for enums only; a non-empty list is what makes the panel show a chooser
    // instead of a text field.
    if constexpr (std::is_enum_v<T>) {
        for (const T value : EnumValues<T>()) {
            option.choices.emplace_back(EnumName(value));
        }
    }
    return option;
}

Action Toggle(bool Options::* flag) {
    return [flag] {
        // Flips the flag at each press, so pressing RemoveUI twice brings the interface back. The
        // broadcast follows the change, so that listeners receive the new state.
        Options::Shared().*flag = !(Options::Shared().*flag);
        Messenger::Broadcast<EventKey::DevelopmentOptionUpdated>(Options::Shared());
    };
}

/// For the switches that are read at the next start.
void Raise(const std::string& preference, const std::string& logLine) {
    // Nothing here sets the preference back to 0, so a second press does not undo the first.
    Platform::Prefs().SetInt(preference, 1);
    Log::Write(logLine);
}

void SimulateInternet(bool isConnected) {
    InternetVerifier::debug = !isConnected;
    InternetVerifier::isConnected = isConnected;
    Log::Info("Internet {}", isConnected ? "True" : "False");
}

void SaveToFile() {
    using namespace DataManagement;
    // The guard is in place before the handler is swapped, so ordinary saving returns even when
    // Save throws. Only this one save goes through EncryptedSaveService.
    const ScopeGuard back([] { SaveUtility::SetHandler(std::make_unique<PlayerPrefSaveService>()); });
    SaveUtility::SetHandler(std::make_unique<EncryptedSaveService>());
    PlayerDataService::Save();
}

void ClearSave() {
    PlayerDataService::ClearSave();
    Engine::Runtime::Current().Quit();
}

void DebugIronSource() {
    // The preference serves later starts, while the test suite opens at once.
    Raise(AD::IronSourceAdController::DebugPreference, "DebugIronSource");
    Platform::Outside().GetMediation().LaunchTestSuite();
    Log::Info("DebugIronSource");
}

// Converts the level a developer types, counted from 1, to the index used in sessions and saves: 1
// becomes 0, and 0 is refused.
int IndexOfLevel(int level) {
    if (level < 1) {
        Fail("Levels are counted from 1");
    }
    return level - 1;
}

/// A button that does nothing unless a round is being played.
Action InRound(void (*action)(Game::GameController&)) {
    return [action] {
        // Tested at each press, not when the list is built. The loaded check must come first
        // because the next line dereferences Instance, and the Session check lets actions
        // dereference the session.
        if (Game::Controller::IsGameLoaded()) {
            if (Game::GameController& level = *Game::Controller::Instance->gameController;
                level.Session && !level.isFinished) {
                action(level);
            }
        }
    };
}

void FinishRound(Game::GameController& level) {
    level.Finish().Forget();
}

void FinishZone(Game::GameController& /*level*/) {
    // Works on the adventure map rather than on the round, and does nothing when there is no
    // current map.
    if (const auto map = Game::Adventure::AdventureLevelMap::Current()) {
        map->UnlockNewZone();
    }
}

void FinishLevel(Game::GameController& level) {
    Game::LevelSession& session = *level.Session;
    if (const LevelEntity* entry = Service::DatabaseService::GetLevelData(session.GameMode).GetLevel(session.Level)) {
        // Jumps to the level's last map, so that finishing the round finishes the level: with 3
        // maps SubLevel becomes 2. The max keeps a level without maps at 0. Without a level entry,
        // just the current round is finished.
        session.SubLevel = std::max(0, entry->GetTotalMap(Game::GlobalProperty::LevelPack(session.Level)) - 1);
    }
    FinishRound(level);
}

void TimeOut(Game::GameController& level) {
    if (level.LevelTimer()) {
        // Leaves the timer almost run out instead of ending the round directly; a round without a
        // timer is unaffected.
        level.LevelTimer()->Time = 1;
    }
}

void LogEndDateExample() {
    constexpr int Ticks = 412412;
    // Only logs a sample of the format, an endDate object that maps theme names to numbers; no
    // setting changes.
    Log::Write(
        Json{{"endDate", {{EnumName(UI::ETheme::Christmas), Ticks}, {EnumName(UI::ETheme::NewYear), Ticks}}}}.dump());
}

}  // namespace

const std::vector<Option>& DebugConsoleOptions::All() {
    // Built once and never altered, because the panel's handlers keep references to its elements.
    // Keep a category's entries together, as the panel starts a heading whenever the category
    // changes, and keep names unique, as Use takes the first match.
    static const std::vector<Option> all{
        Setting("Reward", "Resource", Resource),
        Setting("Reward", "Value", Value),
        {"Reward", "GrantReward", GrantReward},
        {"Resource", "SpendLife", SpendLife},
        Setting("Time", "Hour", Hour),
        {"Time", "AddHour", AddHour},
        {"Game", "EnableLog", [] { Raise("EnableLog", "EnableLog"); }},
        {"Game", "AdjustSandBox", [] { Raise(Service::AdjustService::SandboxPreference, "ADJUST SANDBOX"); }},
        {"Game", "DisableInternet", [] { SimulateInternet(false); }},
        {"Game", "EnableInternet", [] { SimulateInternet(true); }},
        {"Game", "Save", PlayerDataService::Save},
        {"Game", "SaveToFile", SaveToFile},
        {"Game", "ClearSave", ClearSave},
        {"Game", "RemoveAd", [] { Service::Get<AdService>().RemoveAd(); }},
        {"Game", "RemoveBackGround", Toggle(&Options::backGroundEnabled)},
        {"Game", "RemoveUI", Toggle(&Options::gameUIEnabled)},
        {"Game", "UnlockAllHole", Toggle(&Options::unlockAllHole)},
        {"HideBoard", "HideBoard", Toggle(&Options::hideBoard)},
        Setting("ABTEST", "LevelPack", LevelPack),
        {"ABTEST", "SetLevelPack", SetLevelPack},
        {"BlockAD", "BlockAD", [] { Service::Get<AdService>().BlockInterstitialAd(AdBlockSeconds); }},
        {"Ironsource", "DebugIronSource", DebugIronSource},
        Setting("Play Test", "TestLevel", TestLevel),
        Setting("Play Test", "TestGameMode", TestGameMode),
        {"Play Test", "PlayTestLevel", PlayTestLevel},
        Setting("Level", "Level", Level),
        Setting("Level", "GameMode", GameMode),
        {"Level", "SetLevel", SetLevel},
        {"", "FinishRound", InRound(FinishRound)},
        {"", "FinishLevel", InRound(FinishLevel)},
        {"", "FinishZone", InRound(FinishZone)},
        {"", "TimeOut", InRound(TimeOut)},
        {"", "Test", LogEndDateExample},
        {"", "ShowMediationDebugger", [] {}},
    };
    return all;
}

// Runs an option by name: Use("Hour", "5") stores 5, and Use("AddHour", "") then moves the clock.
// A value given to a button is refused rather than ignored.
void DebugConsoleOptions::Use(std::string_view name, const std::string& value) {
    const auto option = std::ranges::find(All(), name, &Option::name);
    if (option == All().end()) {
        Fail("there is no option '{}'", name);
    }
    if (option->press && !value.empty()) {
        Fail("{} is a button and takes no value", name);
    }
    option->press ? option->press() : option->set(value);
}

void DebugConsoleOptions::GrantReward() {
    Game::RewardHandler::Grant(Resource, Value, false);
}

void DebugConsoleOptions::SpendLife() {
    Game::PurchaseHandler::Purchase(DataManagement::EResource::Life, 1);
    // Saved at once, so the spent life is not left to a later save.
    PlayerDataService::Save();
}

void DebugConsoleOptions::AddHour() {
    // Adds to the offset already in force, so presses accumulate and a negative Hour goes back.
    // The sum is formed in 64 bits and checked before narrowing: from offset 0 with a 32-bit int,
    // 596523 hours still fit and 596524 do not.
    const std::int64_t offset = TimeManager::CheatSecond() + Hour * SecondsPerHour;
    if (!std::in_range<int>(offset)) {
        Fail("The clock cannot be moved that far");
    }
    TimeManager::SetCheatSecond(static_cast<int>(offset));
    ShowTime().Forget();
}

Task<> DebugConsoleOptions::ShowTime() {
    // Repeated presses update the notice on screen; a new one is made only when there is none or
    // it is already hiding.
    if (!notice || notice->IsHiding()) {
        notice = co_await UI::PanelManager::CreateAsync<QuickNoticePopUp>(UI::Key::QuickNoticePopUp);
    }
    notice->SetUp("TIME  " + TimeManager::Now().ToString());
}

void DebugConsoleOptions::SetLevelPack() {
    // A single segment from 0 to LastPackLevel gives all those levels the same pack. Json::array
    // keeps it a list although it has just one element.
    const Json segment{{"from", 0}, {"to", LastPackLevel}, {"levelPack", LevelPack}};
    Game::GameConfig::RemoteConfigDataHandler::GetConfig().configs.SetValue(
        "LevelPack", Json{{"segmentLevels", Json::array({segment})}}.dump());
    // Comes after the new value is stored, so that nothing can pick up the old configuration
    // between the two steps.
    Game::GlobalProperty::ClearLevelPackConfig();
}

void DebugConsoleOptions::PlayTestLevel() {
    const int level = IndexOfLevel(TestLevel);
    // Only Adventure derives a world from the level; the other modes use 0.
    const int world = TestGameMode == Game::EGameMode::Adventure ? Game::Controller::WorldOf(level) : 0;
    const Game::LevelSession session{.GameMode = TestGameMode, .Level = level, .World = world, .CurrentLevel = level};
    // A level that does not exist is refused here, before anything closes, rather than by the level that fails to load.
    Game::Rounds::LevelOf(session);
    Game::Controller::StartLevel(TestGameMode, session).Forget();
}

void DebugConsoleOptions::SetLevel() {
    DataManagement::PlayData& playData = PlayerSave().playData;
    // A level below 1 throws here, before progress is changed or saved.
    playData.GetData(GameMode).level = IndexOfLevel(Level);
    playData.Save();
    // The home screen is refreshed only while it exists and is active, since this option can also
    // be used during a round.
    if (HomePanel::Instance && HomePanel::Instance->Root().IsActive()) {
        HomePanel::Instance->ShowProgress();
    }
}
