#pragma once

#include "Game/Database/DataTable.h"

struct ConfigEntity {
    std::string key;
    std::string value;
};

/// The built-in tuning. Read it through `ConfigValue`, which lets remote values override it.
class ConfigTable final : public DataTable<std::string, ConfigEntity> {
public:
    void GetDatabase() override {
        AddRows(DB_Config::MetaDefault(), "Key",
                [](const Database::Row& row) { return ConfigEntity{row.Text("Key"), row.Text("Value")}; });
    }
};
