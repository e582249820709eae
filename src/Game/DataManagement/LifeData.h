#pragma once

#include "Game/DataManagement/DateTime.h"
#include "Game/DataManagement/SaveData.h"

namespace DataManagement {

class LifeData final : public SaveData {
public:
    DateTime lastUpdated;  ///< From when the next life is counted; zero while lives are full.

    std::string Key() const override { return SaveKey::LifeData; }
    void Members(Archive& archive) override;
    void OnStart() override;
};

}  // namespace DataManagement
