#include "Game/Screens/Common/ObjectActiveHandler.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/GameModes/ChallengeModeProgress.h"
#include "Game/Live/Race/RaceHandler.h"

namespace UI::Group {

void GroupButton::SetActive(bool active) const {
    for (const Ref<Object>& button : buttons) {
        button->SetActive(active);
    }
}

Task<int> StateCheckSmartRace::CheckState() {
    const DataManagement::RaceData& race = PlayerSave().raceData;
    const bool isAvailable = race.IsLastRaceDone || race.GetState() != DataManagement::ERaceState::Lock;
    const bool isUnlocked = Game::GlobalProperty::CurrentMainLevel() >= RaceHandler::levelUnlock.GetInt();
    co_return RaceHandler::smartRaceEnable.GetBool() && isAvailable&& isUnlocked ? 0 : 1;
}

Task<int> StateCheckAdventureEndGame::CheckState() {
    co_return (co_await Game::ChallengeModeProgressHandler::GetProgress(Game::EGameMode::Adventure)).isLocked ? 1 : 0;
}

Task<> ObjectActiveHandler::Choose() {
    for (const GroupButton& each : group) {
        each.SetActive(false);
    }
    StateCheckSmartRace race;
    StateCheckAdventureEndGame adventure;
    IStateHandler& check = groupType == GroupType::SmartRace ? static_cast<IStateHandler&>(race) : adventure;
    const int chosen = co_await Engine::WithCancellation(check.CheckState(), WhileAlive());
    if (chosen < std::ssize(group)) {
        group[chosen].SetActive(true);
    }
}

}  // namespace UI::Group
