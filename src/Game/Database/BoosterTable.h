#pragma once

#include "Game/Database/DataTable.h"
#include "Game/Database/Payment.h"
#include "Game/Puzzle/Boosters/EBooster.h"

struct BoosterEntity {
    EBooster Booster;
    std::vector<Payment> Methods;  ///< In the order in which they are offered.
    std::string BoosterName;
};

class BoosterTable final : public DataTable<int, BoosterEntity> {
public:
    void GetDatabase() override;
    /// Null when absent.
    const BoosterEntity* GetBooster(EBooster booster) const { return Get(static_cast<int>(booster)); }
};
