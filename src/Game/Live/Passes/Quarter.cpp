/*
 * Works out which quarter the player's season pass belongs to, from the saved creation date or
 * else from the present time.
 */
#include "Game/Live/Passes/Quarter.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SeasonData.h"
#include "Game/DataManagement/TimeManager.h"

std::optional<Quarter> Quarter::Running() {
    const DataManagement::SeasonPassData* record = PlayerSave().seasonPassData;
    if (!record || !record->IsActivated()) {
        return std::nullopt;
    }
    // A missing or unreadable date counts as no season.
    const std::optional<DateTime> created = DateTime::Parse(record->createDate.value_or(""));
    return created ? std::optional(Of(*created)) : std::nullopt;
}

Quarter Quarter::RunningOrPresent() {
    return Running().value_or(Of(TimeManager::Now()));
}

std::string Quarter::CapitalName() const {
    std::string name = Name();
    // Starts at the second letter, since the first is a capital already: Summer becomes SUMMER.
    std::transform(name.begin() + 1, name.end(), name.begin() + 1,
                   [](char letter) { return static_cast<char>(letter - 'a' + 'A'); });
    return name;
}
