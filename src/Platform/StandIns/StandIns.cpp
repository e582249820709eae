#include "Platform/StandIns/StandIns.h"

namespace Platform {

std::unique_ptr<OutsideServices> CreateStandIns(Device& device, Http& web) {
    return std::make_unique<StandInServices>(device, web);
}

}  // namespace Platform
