/*
 * Loads race opponents' names by country and picks a random country or name, giving an empty
 * string when there is nothing to pick from.
 */
#include "Game/Database/SmartRaceTable.h"

#include "Engine/Core/Random.h"
#include "Platform/Text.h"

std::string SmartRaceNameEntity::GetRandom() const {
    return Names.empty() ? "" : Names[Engine::Random().Range(0, static_cast<int>(Names.size()))];
}

void SmartRaceTable::GetDatabase() {
    AddRows(DB_SmartRace::MetaDefault(), "Country", [](const Database::Row& row) {
        // A cell written as Ann\nBob reaches this point with a real line break, so it splits into
        // two names.
        return SmartRaceNameEntity{row.Text("Country"), Split(row.Text("UserName"), '\n')};
    });
}

std::string SmartRaceTable::GetRandomCountry() const {
    return Dictionary.Count() == 0 ? "" : Dictionary.begin()[Engine::Random().Range(0, Dictionary.Count())].first;
}
