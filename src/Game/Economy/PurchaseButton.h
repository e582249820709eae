#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Frameworks/Utilities/EPaymentMethod.h"
#include "Game/Look/Look.h"

namespace Game {

/// A button that takes a payment. It takes none while its screen is closing, while any button waits for an
/// advertisement, or while `canPay` says no. It saves no balance: its screen does, with the goods.
class PurchaseButton : public Component {
public:
    using Callback = std::function<void(DataManagement::EResource)>;

    /// None for a method that names no resource.
    static DataManagement::EResource ResourceOf(EPaymentMethod method);
    /// Whether a button can take the method: Free, Random, IAP and None name nothing to pay with.
    static bool Pays(EPaymentMethod method) { return ResourceOf(method) != DataManagement::EResource::None; }

    DataManagement::EResource resourceType = DataManagement::EResource::None;
    Callback onPurchased;
    Callback onFailed;
    Action onClicked;  ///< Before each attempt to pay.
    std::function<bool()> canPay;
    int value = 0;  ///< The price, or the number of advertisements.

    PurchaseButton& SetUp(int amount, Callback purchased, Callback failed = {}, Action clicked = {});
    void Purchase();
    void Show() { Root().SetActive(true); }

protected:
    static inline bool isWaitingForAd = false;

    virtual void Refresh() = 0;
    virtual void Pay() = 0;
};

class PurchaseWithResourceButton final : public PurchaseButton {
public:
    /// Green, with the resource's icon and the price.
    static Look::Widget<PurchaseButton> Build(Object& parent, std::string name, DataManagement::EResource resource,
                                              Vec2 size = Look::Size::HalfButton);

    Ref<Engine::Label> text;  ///< Optional, like `icon`.
    Ref<Engine::Image> icon;

private:
    void Refresh() override;
    void Pay() override;
};

/// Pays by watching rewarded advertisements. Progress towards several is saved under the name of the button's object.
class PurchaseWithAdButton final : public PurchaseButton {
public:
    /// Orange, with the advertisement's icon and a caption.
    static Look::Widget<PurchaseButton> Build(Object& parent, std::string name, std::string place,
                                              std::string_view caption = "Free", Vec2 size = Look::Size::HalfButton);

    PurchaseWithAdButton() { resourceType = DataManagement::EResource::AdToken; }

    std::string placement;
    Ref<Engine::Label> adCountText;  ///< How many were watched. Optional, like the next two.
    Ref<Engine::Label> adTotalText;
    Ref<Object> progress;  ///< Shown when it takes several.
    Event<> onAction;      ///< After `onPurchased`.

private:
    void Refresh() override;
    void Pay() override { Watch().Forget(); }
    Task<> Watch();
    std::string CounterKey() const { return "AD_" + Root().name; }
};

/// The ways to pay for one thing, side by side. Once one has paid, none takes another payment until `Clear`.
class PaymentRow final : public Component {
public:
    static Look::Widget<PaymentRow> Build(Object& parent, std::string adPlace,
                                          Vec2 buttonSize = Look::Size::HalfButton);

    /// Adds a button named after the resource: "Ticket", "HintToken", or "Ad" for `AdToken`.
    PurchaseButton& Add(DataManagement::EResource resource, int price, PurchaseButton::Callback onPurchased,
                        PurchaseButton::Callback onFailed = {}, Action onClicked = {});
    PurchaseButton& Add(EPaymentMethod method, int price, PurchaseButton::Callback onPurchased,
                        PurchaseButton::Callback onFailed = {}, Action onClicked = {});
    /// Greys the buttons: the offer has been answered.
    void Lock();
    void Clear();

private:
    std::string placement;
    Vec2 size;
    bool isLocked = false;
};

}  // namespace Game
