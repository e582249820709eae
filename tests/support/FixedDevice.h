#pragma once

#include "Platform/Device.h"

/// A device whose clock stands at the start of year 1.
class FixedDevice final : public Platform::Device {
public:
    std::int64_t UtcTicks() const override { return 0; }
    int UtcOffsetSeconds(std::int64_t) const override { return 0; }
    std::uint64_t RandomSeed() const override { return 1; }
};
