#pragma once

#include "Driver/Driver.h"

namespace Drive {

/// Carries out one line of the language in docs/driver.md. The answer has "ok", and "error" when that is false.
Json Execute(Driver& driver, const std::string& line);

}  // namespace Drive
