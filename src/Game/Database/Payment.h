#pragma once

#include "Game/Database/Table.h"
#include "Game/Frameworks/Utilities/EPaymentMethod.h"

/// One way to pay for something.
struct Payment {
    EPaymentMethod method = EPaymentMethod::None;
    int price = 0;

    /// Reads "Coin,100", which stands in that column of the row. Anything after the price is ignored.
    static Payment Parse(std::string_view text, const Database::Row& row, std::string_view column);
    bool operator==(const Payment&) const = default;
};
