/*
 * Builds the shop's product cards and decides whether a product is still worth offering. Pack and
 * Bundle lay out a frame with empty labels and hand these to a PurchaseButton, which fills them
 * and does the buying. IsOfUse compares a product's first reward with the player's save:
 * ShopContent uses it to leave offers out while a page is built, and ActiveMark uses it to swap a
 * bundle's button for a mark while the page is open.
 */
#include "Game/Store/ProductCards.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/DataManagement/SeasonData.h"
#include "Game/Database/DatabaseService.h"
#include "Game/Economy/RewardHandler.h"
#include "Game/Economy/RewardPoolHandler.h"
#include "Game/Store/IAPRewardListenner.h"
#include "Game/Store/PurchaseButton.h"

namespace ProductCards {
namespace {
using DataManagement::EResource;
using DataManagement::ESubscription;
using Look::Text;

constexpr Vec2 PackSize{320, 450};
constexpr Vec2 BundleSize{Look::Size::PageContent, 420};

/// What a product is bought for: its first reward.
EResource MainResource(const std::string& product) {
    // The product must be in the table, because its row is used without a check;
    // ShopContent::Offer::Parse ensures this for the shop's offers. A product without rewards
    // gives None, which IsOfUse counts as worth buying.
    const auto rewards =
        Game::RewardHandler::GetRewards(Service::DatabaseService::IAPProductTable().Get(product)->rewards);
    return rewards.empty() ? EResource::None : rewards.front().item->resourceType;
}

/// Puts "Active" in the place of a button while there is no point in buying its product again.
class ActiveMark final : public Component {
public:
    explicit ActiveMark(IAP::PurchaseButton& purchase) : button(purchase) {}

    // Has to run before OnCreate, whose Refresh uses the mark at once.
    void Layout() { mark = Look::Tag(Root(), "Active", Look::Tone::Teal, 260).Hidden(); }

    void OnCreate() override {
        // Tokens arrive through one event and VIP subscriptions through the other, and Refresh
        // depends on both.
        PlayerSave().resourceData.onUpdated.Add(this, [this](auto...) { Refresh(); });
        PlayerSave().subscriptionData.onSubscribed.Add(this, [this](auto&) { Refresh(); });
        Refresh();
    }

private:
    void Refresh() {
        const std::map<EResource, ESubscription> vip{{EResource::Vip1Token, ESubscription::Vip1},
                                                     {EResource::Vip2Token, ESubscription::Vip2},
                                                     {EResource::Vip3Token, ESubscription::Vip3}};
        // VIP products go by the subscription, since IsOfUse has no case for their tokens and
        // would give true. The others go by IsOfUse: with RemoveAdToken as the first reward and
        // one such token held, it gives false, so isActive is true and the mark replaces the
        // button.
        const auto level = vip.find(MainResource(button->productId));
        const bool isActive = level != vip.end() ? PlayerSave().subscriptionData.IsScriptionActivated(level->second)
                                                 : !IsOfUse(button->productId);
        mark->SetActive(isActive);
        // Climbs from the price label to the button around it and hides just that. The holder must
        // stay active, because the mark hangs on it too.
        button->priceText->Root().GetInParents<UIHandler::UIButton>()->Root().SetActive(!isActive);
    }

    Ref<IAP::PurchaseButton> button;
    Ref<Object> mark;
};

/// A line through the price that no longer holds.
class Strike final : public Component {
public:
    // The price text changes whenever PurchaseButton updates, so the width is measured again each
    // frame. An empty text gives a width of 0, and no line shows.
    void OnLateUpdate() override {
        auto& label = Root().Parent()->Require<Engine::Label>();
        Root().Sized({label.Text().empty() ? 0 : label.TextSize().x, 6});
    }
};

void Showcase(Object& parent, const Sprite& picture, float side, Vec2 anchor, Vec2 offset) {
    // The rays reach beyond the picture: a side of 220 gives rays of 275.
    Look::Rays(parent, side * 1.25f, Look::Colors::White.WithAlpha(0.4f)).At(anchor, offset);
    Look::Icon(parent, picture, side).At(anchor, offset);
}

}  // namespace

bool IsOfUse(const std::string& product) {
    const EResource resource = MainResource(product);
    if (resource == EResource::SeasonPassToken || resource == EResource::EventPassToken) {
        // A pass is worth buying only while its track exists and is still locked; no track gives
        // false.
        const DataManagement::SeasonPass* track = IAPRewardListenner::VipTrackOf(resource);
        return track && track->isLocked;
    }
    // Holding the permanent token rules out both ad products. A held 72-hour token rules out
    // neither, so the permanent removal can still be bought on top of it.
    const bool onlyRemovesAds = resource == EResource::RemoveAdToken || resource == EResource::RemoveAd72HToken;
    return !onlyRemovesAds || PlayerSave().resourceData.Get(EResource::RemoveAdToken) == 0;
}

void Pack(Object& parent, const ShopContent::Offer& offer) {
    const auto card = Look::ListRow(parent, PackSize).Named(offer.product);
    const auto stage = Look::Plate(card, {PackSize.x - 32, 236}, offer.tone).At(Anchor::Top, {0, -134});
    Showcase(stage, offer.picture, 220, Anchor::Centre, {0, 8});
    const auto button = IAP::PurchaseButton::Build(card, offer.product, {288, 116}).At(Anchor::Bottom, {0, 80});
    // Stays empty until PurchaseButton::UpdateText writes the title from the product table. A pack
    // sets no description, old price, banner or rewards, and PurchaseButton skips those.
    button->titleText = Look::Label(card, "", Text::CardHeading, {290, 64}).At(Anchor::Bottom, {0, 170});
    if (!offer.tag.empty()) {
        Look::Tag(card, offer.tag, Look::Tone::Red, 240).At(Anchor::Top, {0, -16});
    }
}

void Bundle(Object& parent, const ShopContent::Offer& offer) {
    const auto card = Look::Plate(parent, BundleSize, offer.tone).Named(offer.product);
    Showcase(card, offer.picture, 250, Anchor::TopLeft, {165, -136});
    const auto button =
        IAP::PurchaseButton::Build(card, offer.product, {300, 120}).At(Anchor::BottomRight, {-182, 104});
    button.Add<ActiveMark>(*button).Layout();
    button->rewards = RewardPoolHandler::Build(card, {.width = 650, .slotWidth = 130, .wraps = false})
                          .At(Anchor::TopRight, {-357, -130});
    button->titleText = Look::LeftLabel(card, "", Text::Heading, {400, 70}).At(Anchor::BottomLeft, {240, 134});
    button->descriptionText = Look::LeftLabel(card, "", Text::Small, {610, 50}).At(Anchor::BottomLeft, {345, 78});
    // Wide enough for the dearest old price at its full size, so that it never shrinks towards the floor.
    button->originPriceText = Look::Label(card, "", Text::Small, {200, 56}).At(Anchor::BottomRight, {-440, 134});
    button->saleRateBanner = SaleRateBanner::Build(card).At(Anchor::TopLeft, {56, -56});
    // Level, so that it runs through the middle of every digit.
    const auto line = Look::Picture(button->originPriceText->Root(), Sprite::White(), {});
    line->fit = Engine::Image::Fit::Stretch;
    line->color = Look::PaletteOf(Look::Tone::Red).bottom;
    line.Add<Strike>();
    for (const auto& label : {button->titleText, button->descriptionText, button->originPriceText}) {
        Look::OutlineFor(*label, offer.tone);
    }
}

}  // namespace ProductCards
