#pragma once

#include "Game/Economy/CurrencyView.h"

/// The counters that screens share.
namespace Counters {

/// What the top bar takes of a screen: the `headroom` for a page that has one.
inline constexpr float TopBarHeight = 140;

enum class Plus { None, OpensShop };

/// A pill with the resource's icon and balance. Its plus is the button "Add" + the resource's name.
Look::Widget<CurrencyView> Resource(Object& parent, DataManagement::EResource resource, Plus plus = Plus::None,
                                    float width = 320);

/// A heart with the number of lives, beside the time until the next.
Look::Widget<CurrencyView> Lives(Object& parent, float width = 300);

/// Lives, coins and tickets along the top of a screen's safe area.
Look::Node TopBar(Object& screen, Plus plus = Plus::OpensShop);

}  // namespace Counters
