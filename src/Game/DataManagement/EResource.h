#pragma once

namespace DataManagement {
/// Saves hold the names and tables hold the numbers, so neither may change. None marks an item that is a cosmetic.
enum class EResource {};
}  // namespace DataManagement
