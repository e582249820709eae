#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Frameworks/UIHandler/PanelThemeMapper.h"
#include "Game/Look/Theme.h"
#include "Game/Sales/ESaleID.h"

/// Offers in a column under a ribbon. It closes after a purchase.
class OfferPanel : public UI::Panel {
protected:
    void LayOutFrame(std::string_view title, Look::Tone tone);

    Ref<Object> offers;
};

/// One sale, which the player has asked to see.
class SalePanel final : public OfferPanel {
public:
    void SetUp(ESalePlace place, ESaleID saleID);
    void Layout() { LayOutFrame("Limited Offer", Look::Tone::Red); }
};

/// The pop-ups of the home screen: at the app's start, now and then, and for a seasonal event.
class HomeSalePanel final : public OfferPanel {
public:
    struct Content {
        std::string title;
        Look::Tone tone;
        std::vector<std::string> slots;         ///< Of the sale plan.
        UI::ETheme event = UI::ETheme::NotSet;  ///< Whose end is counted down.
    };

    void SetUp() { Show(); }
    void Layout(const Content& content);
};

/// One product, whoever the player is.
class SpringSalePanel final : public OfferPanel {
public:
    void SetUp() { Show(); }
    void Layout(ESaleID bannerID);
};
