#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Economy/Shaker.h"
#include "Game/Look/Look.h"

namespace Game {
class CurrencyViewCallback;
}

/// Floats a counter's recent changes below it, as one sum.
class CurrencyPurchaseLog final : public Component {
public:
    void SetUp(DataManagement::EResource type, int value);
    void Layout();

    void OnDisable() override { total = 0; }

private:
    Task<> Show();

    Ref<Engine::Label> valueText;
    Shaker shaker;
    std::int64_t total = 0;
    double waitTime = 0;  ///< Game time of the last change.
};

/// Shows the balance of one resource, and draws the tokens of that resource to itself. `Counters` builds the usual
/// ones.
class CurrencyView : public Component {
public:
    explicit CurrencyView(DataManagement::EResource type) : Type(type) {}

    DataManagement::EResource Type;
    Ref<Engine::Label> text;
    Ref<Engine::Image> iconImg;  ///< Without one, no token flies here.
    Ref<Object> addObj;          ///< The shop opens only while this is active.
    std::string emptyValue;      ///< Shown in place of 0.
    bool disableIfEmpty = false;

    void OnClick();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnUpdated(DataManagement::EResource type, int value, int previousValue);
    /// Shows the balance as it is, and not as a change.
    void Repaint();

private:
    void OnRewarded(DataManagement::EResource type, Game::CurrencyViewCallback& callback);

    double createTime = 0;  ///< Game time at which it was last enabled.
    Shaker textShaker;
    Shaker iconShaker;
    Ref<CurrencyPurchaseLog> currencyPurchaseLog;
};
