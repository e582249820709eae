#pragma once

#include "Game/Look/Look.h"

/// What the shop sells and how it is arranged: assets/config/shop.json.
struct ShopContent {
    static constexpr auto Address = "ShopContent";

    struct Offer {
        std::string product;
        Sprite picture;
        Look::Tone tone = Look::Tone::Blue;
        std::string tag;  ///< Such as "POPULAR"; may be empty.

        static Offer Parse(const Json& entry);
    };

    struct Section {
        std::string title;
        bool isGrid = false;  ///< Small cards of one reward each, in place of one wide card to a line.
        std::vector<Offer> offers;
    };

    struct Tab {
        std::string title;
        std::vector<Section> sections;
    };

    std::vector<Tab> tabs;

    /// Fails on a product that the product table lacks.
    static ShopContent Parse(const Json& document);
    /// Fills a page with the tabs and their products.
    void Build(Object& page) const;
};
