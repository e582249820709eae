/*
 * Parses one payment from comma-separated text, and rejects the cell when the method or the price
 * cannot be read.
 */
#include "Game/Database/Payment.h"

#include "Game/Frameworks/Utilities/Enum.h"
#include "Platform/Text.h"

#include <fmt/format.h>

Payment Payment::Parse(std::string_view text, const Database::Row& row, std::string_view column) {
    const std::vector<std::string> pieces = Split(text, ',');
    const std::optional<EPaymentMethod> method = ParseEnum<EPaymentMethod>(Trim(pieces[0]));
    // Text without a comma has no price, so "Coin" alone is rejected.
    const std::optional<int> price = pieces.size() > 1 ? ParseInt(pieces[1]) : std::nullopt;
    if (!method || !price) {
        row.Reject(column, fmt::format("'{}' is not a payment method and a price, such as Coin,100", text));
    }
    return {*method, *price};
}
