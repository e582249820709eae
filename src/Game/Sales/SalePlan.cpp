/*
 * Turns the sales document into a SalePlan and picks the config that a slot shows. Parse walks the
 * five sections of the document and hands the entries to the small parsers above it. Action names
 * become callables there, so running them later needs no lookup. FirstValid only chooses; the
 * caller runs InvokeTriggerActions separately.
 */
#include "Game/Sales/SalePlan.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SaleData.h"
#include "Game/Frameworks/GameConfig/DataAsset.h"
#include "Game/Frameworks/GameConfig/GlobalProperty.h"

namespace {
using Game::GlobalProperty;

Sale::SaleAction ParseAction(const Json& name) {
    if (name == "ClearSaleDataFromPlace") {
        return [](ESalePlace place) { PlayerSave().saleData.DeleteSaleFromPlace(place); };
    }
    if (name == "CreateLoseOffer") {
        // Ignores the place. The level is read when the action runs, not when the plan is parsed.
        return [](ESalePlace) {
            GlobalProperty::SetLoseOfferLevel(GlobalProperty::CurrentMainLevel());
            GlobalProperty::LoseOfferLevelOfThisSession = GlobalProperty::CurrentMainLevel();
        };
    }
    // Reached while the plan is parsed, so a misspelt action shows up at loading and not when its
    // sale is first chosen.
    Fail("{} is no sale action", name.dump());
}

SaleConfig ParseConfig(const Json& json) {
    // The conditions are parsed from the config object itself, so their keys stand beside saleID
    // and not in a nested object.
    return {.saleID = EnumAt<ESaleID>(json.at("saleID")),
            .conditions = Condition::ConditionGroup::Parse(json),
            .showRandom = json.value("showRandom", false),
            .triggerActions = ParseList(json, "triggerActions", ParseAction)};
}

SaleSlot ParseSlot(const Json& json) {
    return {.place = EnumAt<ESalePlace>(json.at("place")),
            .configs = ParseList(json, "configs", ParseConfig),
            .endActions = ParseList(json, "endActions", ParseAction),
            .autoRefresh = json.value("autoRefresh", -1),
            .autoShow = json.value("autoShow", false)};
}

SaleBannerList::Entry ParseListEntry(const Json& json) {
    // The condition is optional here; an entry without one gets a default-constructed Condition.
    return {EnumAt<ESaleID>(json.at("banner")),
            json.contains("condition") ? Condition::Condition::Parse(json["condition"]) : Condition::Condition()};
}

}  // namespace

void SaleConfig::InvokeTriggerActions(ESalePlace place) const {
    for (const Sale::SaleAction& action : triggerActions) {
        action(place);
    }
}

const SaleConfig* SaleSlot::FirstValid() const {
    // The order in the document is the priority: if the second and third configs hold, the second
    // wins. The result points into `configs` and is valid only as long as that vector is
    // unchanged.
    const auto found =
        std::ranges::find_if(configs, [this](const SaleConfig& config) { return config.IsValid(place); });
    return found == configs.end() ? nullptr : &*found;
}

SalePlan SalePlan::Parse(const Json& document) {
    SalePlan plan;
    for (const auto& [name, slot] : document.at("slots").items()) {
        plan.slots[name] = ParseSlot(slot);
    }
    const Json& lists = document.at("lists");
    for (const auto& [id, list] : lists.items()) {
        // ParseList finds the list by its key, so it takes the whole `lists` object together with
        // the id.
        plan.lists[EnumAt<ESaleID>(id)] = {ParseList(lists, id, ParseListEntry)};
    }
    for (const auto& [id, offer] : document.at("banners").items()) {
        plan.banners[EnumAt<ESaleID>(id)] = ShopContent::Offer::Parse(offer);
    }
    for (const auto& [name, offer] : document.at("flashSaleBanners").items()) {
        plan.flashSaleBanners[name] = ShopContent::Offer::Parse(offer);
    }
    for (const auto& [theme, address] : document.at("eventOffers").items()) {
        plan.eventOffers[EnumAt<UI::ETheme>(theme)] = address;
    }
    return plan;
}

const SalePlan& SalePlan::Shared() {
    // The first call loads the plan, so its asset must be registered by then. The static keeps it
    // alive, which lets others hold references into it.
    static const Asset<SalePlan> plan = Assets::Load<SalePlan>(Address);
    return *plan;
}
