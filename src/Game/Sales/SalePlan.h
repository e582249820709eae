#pragma once

#include "Game/Frameworks/UIHandler/PanelThemeMapper.h"
#include "Game/Sales/Condition.h"
#include "Game/Store/ShopContent.h"

namespace Sale {
/// Something to do when a sale is chosen for a place, or when a place has none left.
using SaleAction = std::function<void(ESalePlace)>;
}  // namespace Sale

/// A sale, and when a place may show it.
class SaleConfig {
public:
    ESaleID saleID = ESaleID::None;  ///< None keeps the place empty.
    Condition::ConditionGroup conditions;
    bool showRandom = false;  ///< Starts the rotation of its banners anywhere.
    std::vector<Sale::SaleAction> triggerActions;

    bool IsValid(ESalePlace place) const { return conditions.IsValid({saleID, place}); }
    void InvokeTriggerActions(ESalePlace place) const;
};

/// What one spot on a screen may show.
struct SaleSlot {
    ESalePlace place = ESalePlace::None;
    std::vector<SaleConfig> configs;  ///< The first that holds is shown.
    std::vector<Sale::SaleAction> endActions;
    int autoRefresh = -1;   ///< Seconds between two looks at the configs, or -1.
    bool autoShow = false;  ///< The player did not ask to see it.

    /// Null when none holds.
    const SaleConfig* FirstValid() const;
};

/// The banners through which a sale rotates.
struct SaleBannerList {
    struct Entry {
        ESaleID bannerID;
        Condition::Condition condition;
    };

    std::vector<Entry> banners;
};

/// All that a designer decides about sales, from assets/config/sales.json.
struct SalePlan {
    static constexpr auto Address = "SalePlan";

    std::map<std::string, SaleSlot> slots;
    std::map<ESaleID, SaleBannerList> lists;
    std::map<ESaleID, ShopContent::Offer> banners;
    std::map<std::string, ShopContent::Offer> flashSaleBanners;
    std::map<UI::ETheme, std::string> eventOffers;  ///< The address of each event's screen.

    static SalePlan Parse(const Json& document);
    /// Loaded once for the run.
    static const SalePlan& Shared();
};
