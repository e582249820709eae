#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace Database {

/// The content tables. Each is the file assets/tables/NAME.table.
enum class ETable {
    NormalLevel,
    Booster,
    Config,
    Item,
    LuckyWheel,
    Gallery,
    IAPProduct,
    DailyGift,
    Store,
    DailyChallenge,
    DailyChallengeLevel,
    ReradAroLevel,
    OneLineLevel,
    BattlePass,
    ScrewColorLevel,
    AdventureLevel,
    SmartRace,
    HighIQLevel,
    EventPass,
    ChainOffer,
    SeasonMissionTier
};

struct Column {
    enum class Kind { Text, Integer, Float, Enumeration };

    std::string_view name;
    Kind kind = Kind::Text;
    /// Of an enumeration column: the number of the enumerator with that name.
    std::optional<int> (*enumerator)(std::string_view name) = nullptr;
};

std::span<const Column> ColumnsOf(ETable table);

}  // namespace Database
