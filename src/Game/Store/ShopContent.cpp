/*
 * Turns the shop's JSON into tabs, sections and offers, and these into widgets. Parse comes first
 * and stops at an offer whose product or tone is unknown, so the cards can rely on the product's
 * table row when Build creates them. What the player no longer needs is dropped during building
 * and not during parsing, so the same content can serve again after the save has changed.
 */
#include "Game/Store/ShopContent.h"

#include "Game/Database/DatabaseService.h"
#include "Game/Frameworks/GameConfig/DataAsset.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Screens/Common/TabHandler.h"
#include "Game/Store/ProductCards.h"

#include <nlohmann/json.hpp>

namespace {
constexpr Vec2 TabSize{316, 120};
constexpr float TabsHeight = 140;
// Three packs of 320 with two gaps of 20 between them take a width of 1000.
constexpr int GridColumns = 3;
constexpr float CardGap = 20;

void BuildSection(Object& list, const ShopContent::Section& section) {
    std::vector<ShopContent::Offer> offers = section.offers;
    // Works on a copy, since the parsed section must keep all its offers for the next time a page
    // is built.
    std::erase_if(offers, [](const ShopContent::Offer& offer) { return !ProductCards::IsOfUse(offer.product); });
    // Returning before the heading is made keeps a title from standing over nothing.
    if (offers.empty()) {
        return;
    }
    const auto heading = Look::Surface(list, {Look::Size::PageContent, 84}, Look::Colors::Shade, 42);
    Look::Label(heading, section.title, Look::Text::Heading).Stretch();
    const auto cards = section.isGrid ? Look::Grid(list, GridColumns, CardGap) : Look::Column(list, CardGap);
    for (const ShopContent::Offer& offer : offers) {
        section.isGrid ? ProductCards::Pack(cards, offer) : ProductCards::Bundle(cards, offer);
    }
}

}  // namespace

ShopContent::Offer ShopContent::Offer::Parse(const Json& entry) {
    const std::string product = entry.at("product");
    const std::optional<Look::Tone> tone = ParseEnum<Look::Tone>(entry.at("tone").get<std::string>());
    // Fail must not return, because the tone is dereferenced below.
    if (!tone || !Service::DatabaseService::IAPProductTable().Get(product)) {
        Fail("'{}' is not in the product table, or its tone is unknown", product);
    }
    return {product, entry.at("picture").get<std::string>(), *tone, entry.value("tag", "")};
}

ShopContent ShopContent::Parse(const Json& document) {
    ShopContent content;
    for (const Json& tabEntry : ListAt(document, "tabs")) {
        Tab& tab = content.tabs.emplace_back(Tab{tabEntry.at("title")});
        for (const Json& sectionEntry : ListAt(tabEntry, "sections")) {
            // A missing title is an error, while a missing "grid" means wide cards.
            Section& section =
                tab.sections.emplace_back(Section{sectionEntry.at("title"), sectionEntry.value("grid", false)});
            std::ranges::transform(ListAt(sectionEntry, "offers"), std::back_inserter(section.offers), Offer::Parse);
        }
    }
    return content;
}

void ShopContent::Build(Object& page) const {
    auto& handler = page.Add<UI::TabHandler>();
    handler.tabButtonHolder = Look::Row(page, 20).At(Anchor::Top, {0, -TabSize.y / 2});
    handler.tabHolder = Look::Box(page).Stretch({.top = TabsHeight});
    for (const Tab& tab : tabs) {
        // Each tab adds one button and one list, in the same order, so both have the same position
        // in their holders.
        UI::TabButton::Create(*handler.tabButtonHolder, tab.title, tab.title, TabSize);
        const auto list = Look::ScrollList(*handler.tabHolder, {}, CardGap).Stretch().Hidden();
        list.content.Require<Engine::LayoutGroup>().padding.bottom = Look::Size::Gap;
        for (const Section& section : tab.sections) {
            BuildSection(list.content, section);
        }
    }
}
