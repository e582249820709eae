/*
 * Defines which columns each content table has and how the text of their cells is to be read.
 * Small factories build a Column per kind, Schema gathers them in a map keyed by table, and
 * ColumnsOf builds that map once and hands out views into it. Column order matters beyond display:
 * a Row stores its cells by index in this order, although a table's file may list its header in
 * another.
 */
#include "Game/Database/Schema.h"

#include "Game/DataManagement/EResource.h"
#include "Game/Database/EItemGroupType.h"
#include "Game/Database/EProductType.h"
#include "Game/Frameworks/Utilities/Enum.h"

#include <map>
#include <vector>

namespace Database {
namespace {

Column Text(std::string_view name) {
    return {name};
}
Column Integer(std::string_view name) {
    return {name, Column::Kind::Integer};
}
Column Float(std::string_view name) {
    return {name, Column::Kind::Float};
}

// Each E gets its own captureless lambda, which converts to the plain function pointer that Column
// holds. Text that names no enumerator gives nullopt, so the caller decides how to report it.
template <class E>
Column Enumeration(std::string_view name) {
    return {name, Column::Kind::Enumeration, [](std::string_view text) {
                const std::optional<E> value = ParseEnum<E>(text);
                return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
            }};
}

std::map<ETable, std::vector<Column>> Schema() {
    using enum ETable;
    // Shared by the tables whose columns are the same; a table that needs one more, such as
    // ReradAroLevel with PassRate, spells out its own list.
    const std::vector levels{Integer("Level"), Text("Map"), Text("Reward")};
    const std::vector tiers{Integer("ID"), Text("TokenRequire"), Text("RewardsFree"), Text("RewardsVIP")};
    // clang-format off
    return {
        {NormalLevel, {Integer("Level"), Text("Map"), Float("PassRate"), Integer("TimeLimit"), Text("Reward"),
                       Text("Pack_1"), Text("Pack_2"), Text("Pack_3"), Text("Pack_4"), Text("Pack_5"),
                       Text("Pack_6"), Text("Pack_7"), Text("Pack_8"), Text("Pack_9"), Text("Pack_10")}},
        {Booster, {Text("Title"), Text("Method"), Integer("BoosterID"), Text("BoosterName")}},
        {Config, {Text("Key"), Text("Value")}},
        {Item, {Text("Type"), Text("ID"), Text("Description"), Text("BigIcon"), Text("SmallIcon"),
                Enumeration<DataManagement::EResource>("ResourceType"), Text("ItemIcon"), Text("Texture")}},
        {LuckyWheel, {Text("Item"), Integer("Total"), Integer("ID")}},
        {Gallery, {Text("PaintingID"), Text("Category"), Text("Reward")}},
        {IAPProduct, {Text("Product"), Text("Reward"), Float("Price"), Text("Description"),
                      Enumeration<EProductType>("ProductType"), Text("Title"), Float("SaleRate"), Text("BonusReward"),
                      Text("Product_Android"), Text("Product_IOS"), Integer("OriginPriceRate")}},
        {DailyGift, {Integer("Day"), Text("Rewards"), Text("Description"), Text("Icon")}},
        {Store, {Text("Product"), Text("Title"), Text("PaymentMethod"), Enumeration<EItemGroupType>("Group"),
                 Text("Description"), Text("Icon")}},
        {DailyChallenge, {Integer("Level"), Text("Rewards"), Integer("ID")}},
        {DailyChallengeLevel, levels},
        {ReradAroLevel, {Integer("Level"), Text("Map"), Text("Reward"), Float("PassRate")}},
        {OneLineLevel, levels},
        {BattlePass, tiers},
        {ScrewColorLevel, levels},
        {AdventureLevel, levels},
        {SmartRace, {Text("Country"), Text("UserName")}},
        {HighIQLevel, levels},
        {EventPass, tiers},
        {ChainOffer, {Integer("ID"), Text("Rewards"), Text("IAP")}},
        {SeasonMissionTier, tiers},
    };
    // clang-format on
}

}  // namespace

std::span<const Column> ColumnsOf(ETable table) {
    // Built at the first call and never changed afterwards, so the returned spans stay valid for
    // the rest of the run. A table without an entry makes at() throw.
    static const auto schema = Schema();
    return schema.at(table);
}

}  // namespace Database
