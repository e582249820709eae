/*
 * Turns JSON descriptions into tests that are run later against the player's current state. Two
 * tables map the name of a kind to a function that reads its parameters and returns the test.
 * Condition::Parse picks the table, and ConditionGroup combines several conditions and can itself
 * be nested through the "Group" kind. Parameters are read once at parsing, but player data, and
 * tunables named by key, are read at every test.
 */
#include "Game/Sales/Condition.h"

#include "Game/Ads/AdService.h"
#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/Frameworks/GameConfig/DataAsset.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Store/IAPService.h"

namespace Condition {
namespace {
using Context = Condition::Context;
using DataManagement::EResource;
using Game::GlobalProperty;
using Service::AdService;
using Test = Condition::Test;
using Kind = std::function<Test(const Json&)>;

constexpr double RecentSeconds = 15;

int Level() {
    return GlobalProperty::CurrentMainLevel();
}
int Purchases() {
    return PlayerSave().progressData.TotalPurchase();
}
int LoseStreak() {
    return PlayerSave().progressData.loseStreakOfCurrentSession;
}
int Balance(EResource resource) {
    return PlayerSave().resourceData.Get(resource);
}
AdService& Ads() {
    return Service::Get<AdService>();
}

// Creates the record if there is none, so merely testing a show count can add an entry, with its
// counts kept per place and sale.
DataManagement::Sale& Record(Context context) {
    return PlayerSave().saleData.GetOrCreateNew(context.place, context.saleID);
}

/// A number, or the key of a tunable that is read each time.
std::function<int()> Number(const Json& json, const char* name, std::optional<int> fallback = {}) {
    // Without a fallback a missing field throws. With one it is optional: "IsLoseStreakEquals"
    // without a "target" compares with 2.
    const Json field = fallback ? json.value(name, Json(*fallback)) : json.at(name);
    if (field.is_string()) {
        // A string names a tunable, which is looked up on every call, so a changed configuration
        // takes effect without parsing again. A plain number is fixed here.
        return [value = ConfigValue(field.get<std::string>())] { return value.GetInt(); };
    }
    return [number = field.get<int>()] { return number; };
}

/// A kind that compares a measure with its "target".
template <class Compare, class Measure>
Kind Comparing(Measure measure, Compare compare, std::optional<int> fallback = {}) {
    // Works in three stages: the table stores the measure and the comparison, parsing adds the
    // target, and the test finally measures. The measure is the left operand, so std::less means
    // measure < target.
    return [=](const Json& json) -> Test {
        return [=, target = Number(json, "target", fallback)](Context context) {
            // A measure either takes no argument or needs the sale's context, and the choice is
            // made at compile time.
            if constexpr (std::invocable<Measure>) {
                return compare(measure(), target());
            } else {
                return compare(measure(context), target());
            }
        };
    };
}

/// A kind without parameters.
Kind Asking(Test test) {
    return [test](const Json&) { return test; };
}

Test IsLoseOfferReady(const Json& json) {
    return [levelsBetween = Number(json, "minLevelConfig")](Context) {
        // A stored level of -1 sets no limit. With 12 stored and a gap of 5, the offer is ready at
        // level 12 itself, not from 13 to 16, and again from 17.
        const int last = GlobalProperty::LoseOfferLevel();
        return last == -1 || last == Level() || Level() - last >= levelsBetween();
    };
}

bool IsInterAdShownRecently(Context) {
    const double last = Ads().LastTimeShowInterAd();
    // A time that is not positive counts as no ad shown, which keeps the subtraction from being
    // judged in that case.
    return last > 0 && Time::Now() - last < RecentSeconds;
}

// The table is built on first use and then shared. Kinds named MoreThan or GreaterThan compare
// with greater_equal and so hold at the target itself, whereas "HasPassedLevel" is strict: with a
// target of 10 it is false at level 10 and true at 11.
const std::map<std::string, Kind>& FullFormKinds() {
    const auto shows = [](Context context) { return Record(context).showCount; };
    static const std::map<std::string, Kind> kinds{
        {"Group",
         [](const Json& json) -> Test {
             // The parsed group is stored inside the test, so nested groups live exactly as long
             // as the condition that holds them.
             return std::bind_front(&ConditionGroup::IsValid, ConditionGroup::Parse(json));
         }},
        {"HasAnyPurchase", Asking([](Context) { return Purchases() != 0; })},
        {"HasNoPurchase", Asking([](Context) { return Purchases() == 0; })},
        {"HasPassedLevel", Comparing(Level, std::greater{})},
        {"HasPurchasedItem",
         [](const Json& json) -> Test {
             return [item = json.at("itemId").get<std::string>()](Context) {
                 return PlayerSave().progressData.HasPurchasedProduct(item);
             };
         }},
        {"HasTotalPurchaseLessThanTarget", Comparing(Purchases, std::less{})},
        {"HasTotalPurchaseMoreThanTarget", Comparing(Purchases, std::greater_equal{})},
        {"HasTotalTicketInRange",
         [](const Json& json) -> Test {
             return [from = Number(json, "from"), to = Number(json, "to")](Context) {
                 // Both ends belong to the range: from 5 to 10 holds with 5 tickets and with 10.
                 return from() <= Balance(EResource::Ticket) && Balance(EResource::Ticket) <= to();
             };
         }},
        {"IsAd",
         [](const Json& json) -> Test {
             // With "targetResult" false the same kind asks the opposite question.
             return [wanted = json.value("targetResult", true)](Context) { return Ads().IsAd() == wanted; };
         }},
        {"IsAtLevel", Comparing(Level, std::equal_to{})},
        {"IsBannerAutoShowCountSmallerThanTarget",
         Comparing([](Context context) { return Record(context).autoShowCount; }, std::less{})},
        {"IsBannerSharedShowCountSmallerThanTarget",
         Comparing([](Context context) { return Record(context).GetSharedBannerShowCount(context.saleID); },
                   std::less{})},
        {"IsBannerShowCountGreaterThanTarget", Comparing(shows, std::greater_equal{})},
        {"IsBannerShowCountSmallerThanTarget", Comparing(shows, std::less{})},
        {"IsEventOfferPackEnable",
         [](const Json& json) -> Test {
             return [theme = EnumAt<UI::ETheme>(json.at("eventType"))](Context) {
                 return std::ranges::count(GlobalProperty::EventOfferPacks(), theme) > 0;
             };
         }},
        {"IsHotDealActivated",
         Asking([](Context context) { return PlayerSave().saleData.IsDealActive(context.saleID); })},
        {"IsIAPInitialized", Asking([](Context) { return Service::IAPService::Default().IsInitialized(); })},
        {"IsInterAdShowCountEquals", Comparing(AdService::TotalInterstitialShowCountOverall, std::equal_to{})},
        {"IsInterAdShowCountSessionEquals", Comparing([] { return Ads().TotalInterstitialCount(); }, std::equal_to{})},
        {"IsInterAdShownRecently", Asking(IsInterAdShownRecently)},
        {"IsLoseOfferActivated", Asking([](Context) { return GlobalProperty::LoseOfferLevelOfThisSession != -1; })},
        {"IsLoseOfferReady", IsLoseOfferReady},
        {"IsLoseStreakEquals", Comparing(LoseStreak, std::equal_to{}, 2)},
        {"IsLoseStreakMoreThan", Comparing(LoseStreak, std::greater_equal{}, 2)},
        {"IsTotalPurchaseValid", Comparing(Purchases, std::equal_to{})},
    };
    return kinds;
}

// Kinds listed here are marked short-form by Parse. Moving one to the other table would let it
// block sales.
const std::map<std::string, Kind>& ShortFormKinds() {
    static const std::map<std::string, Kind> kinds{
        {"CheckRemoveAd", Asking([](Context) { return Service::PlayerDataService::IsAd(); })},
        {"HaveVipAccess",
         [](const Json& json) -> Test {
             return [token = EnumAt<EResource>(json.at("resourceType")), wanted = json.value("target", true)](Context) {
                 return (Balance(token) >= 1) == wanted;
             };
         }},
        {"LifeLessThan3AndLevelLessThan50",
         [](const Json& json) -> Test {
             // The limits in the kind's name are only defaults; "targetLife" and "targetLevel" can
             // override them. Both comparisons are strict, so 3 lives or level 50 already fail.
             return [lives = Number(json, "targetLife", 3), level = Number(json, "targetLevel", 50)](Context) {
                 return Balance(EResource::Life) < lives() && Level() < level();
             };
         }},
    };
    return kinds;
}

}  // namespace

Condition Condition::Parse(const Json& json) {
    const auto kind = json.at("kind").get<std::string>();
    Condition condition;
    condition.isShortFormOnly = ShortFormKinds().contains(kind);
    const auto& kinds = condition.isShortFormOnly ? ShortFormKinds() : FullFormKinds();
    // Checked before the lookup so that the failure names the unknown kind.
    if (!kinds.contains(kind)) {
        Fail("'{}' is no kind of condition", kind);
    }
    // The kind reads its parameters here, so a missing one shows up while parsing and not when a
    // sale is tested.
    condition.test = kinds.at(kind)(json);
    return condition;
}

ConditionGroup ConditionGroup::Parse(const Json& json) {
    return {.conditions = ParseList(json, "conditions", Condition::Parse),
            .any = json.value("any", false),
            .result = json.value("result", true)};
}

bool ConditionGroup::IsValid(Condition::Context context) const {
    // With `result` false and `any` false, the group holds only if no member does; with `any`
    // true, one failing member is enough. A short-form member counts as true here, whatever its
    // own test would say.
    const auto matches = [&](const Condition& member) { return member.IsValid(context) == result; };
    // Emptiness is tested first because any_of over an empty list is false.
    return conditions.empty() ||
           (any ? std::ranges::any_of(conditions, matches) : std::ranges::all_of(conditions, matches));
}

}  // namespace Condition
