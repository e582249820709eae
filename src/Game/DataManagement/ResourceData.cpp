/*
 * Keeps balances as a stored total less the part still in transit. Sums are made in 64 bits and
 * then clamped, so they stop at the int limits instead of overflowing.
 */
#include "Game/DataManagement/ResourceData.h"

#include "Game/DataManagement/Archive.h"

#include <limits>

namespace DataManagement {
namespace {

int Saturate(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void ResourceData::Members(Archive& archive) {
    archive.Within(0, std::numeric_limits<int>::max(), "resouces", resouces);
}

int ResourceData::Get(EResource type, int defaultValue) const {
    return resouces.contains(type) ? Saturate(resouces.Get(type) - inTransit.Get(type)) : defaultValue;
}

// Takes the balance to be shown and adds what is in transit on top, so that Get returns the given
// total.
void ResourceData::Set(EResource type, int total) {
    const int previous = Get(type);
    resouces[type] = Saturate(std::max(total, 0) + inTransit.Get(type));
    onUpdated(type, Get(type), previous);
}

void ResourceData::Add(EResource type, int amount, int defaultValue) {
    Set(type, Saturate(std::int64_t{Get(type, defaultValue)} + amount));
}

// With 100 stored, adding 50 in transit stores 150 while Get still gives 100; Deliver(50) then
// makes it 150. No update is raised until the delivery.
void ResourceData::AddInTransit(EResource type, int amount) {
    inTransit[type] += amount;
    resouces[type] = Saturate(std::int64_t{resouces[type]} + amount);
}

void ResourceData::Deliver(EResource type, int amount) {
    const int previous = Get(type);
    inTransit[type] -= amount;
    onUpdated(type, Get(type), previous);
}

}  // namespace DataManagement
