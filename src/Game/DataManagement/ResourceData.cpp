#include "Game/DataManagement/ResourceData.h"

#include "Game/DataManagement/Archive.h"

#include <limits>

namespace DataManagement {

void ResourceData::Members(Archive& archive) {
    archive("resouces", resouces);
}

void ResourceData::OnLoaded() {
    for (auto& [type, balance] : resouces) {
        balance = std::max(balance, 0);
    }
}

void ResourceData::Set(EResource type, int total) {
    const int value = std::max(total, 0);
    onUpdated(type, value, std::exchange(resouces[type], value));
}

void ResourceData::Add(EResource type, int amount, int defaultValue) {
    const std::int64_t sum = std::int64_t{Get(type, defaultValue)} + amount;
    Set(type, static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

}  // namespace DataManagement
