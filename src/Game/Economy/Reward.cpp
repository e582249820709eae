#include "Game/Economy/Reward.h"

#include "Game/Database/DatabaseService.h"

Reward Reward::Of(DataManagement::EResource resource, int amount) {
    return {&Service::DatabaseService::ItemTable().ItemOf(resource), amount};
}

std::string Reward::ToEntry() const {
    return fmt::format("{},{}", item->id, value);
}
