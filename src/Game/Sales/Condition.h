#pragma once

#include "Game/Prelude.h"
#include "Game/Sales/ESaleID.h"

namespace Condition {

/// A question about the player, which a designer writes as JSON: {"kind": "HasPassedLevel", "target": 10}.
/// docs/sales.md lists the kinds. One that is default-constructed always holds.
class Condition {
public:
    /// The sale that is being tested, and where.
    struct Context {
        ESaleID saleID = ESaleID::None;
        ESalePlace place = ESalePlace::None;
    };
    using Test = std::function<bool(Context)>;

    /// Fails for an unknown kind or a missing parameter.
    static Condition Parse(const Json& json);

    /// The full form, for a sale at a place.
    bool IsValid(Context context) const { return !test || isShortFormOnly || test(context); }
    bool IsValid() const { return !test || test({}); }

private:
    Test test;
    bool isShortFormOnly = false;  ///< Such a kind never blocks a sale; it only picks among a sale's banners.
};

/// Holds when it is empty, or when all members, or with `any` one of them, answer `result`.
struct ConditionGroup {
    std::vector<Condition> conditions;
    bool any = false;
    bool result = true;

    static ConditionGroup Parse(const Json& json);
    bool IsValid(Condition::Context context) const;
};

}  // namespace Condition
