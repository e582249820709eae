#pragma once

#include "Game/Database/DataTable.h"

/// The names of one country's race opponents.
struct SmartRaceNameEntity {
    std::string Country;
    std::vector<std::string> Names;

    std::string GetRandom() const;
};

class SmartRaceTable final : public DataTable<std::string, SmartRaceNameEntity> {
public:
    void GetDatabase() override;
    /// Null when absent.
    const SmartRaceNameEntity* GetItem(const std::string& country) const { return Get(country); }
    bool HasKey(const std::string& country) const { return Dictionary.Contains(country); }
    /// Empty when the table is.
    std::string GetRandomCountry() const;
};
