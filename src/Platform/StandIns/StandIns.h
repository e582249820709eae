#pragma once

#include "Platform/Device.h"
#include "Platform/Outside.h"

#include <memory>

namespace Platform {

/// Outside services that work on a fresh machine without a network, and keep their files in the data folder.
std::unique_ptr<OutsideServices> CreateStandIns(Device& device);

}  // namespace Platform
