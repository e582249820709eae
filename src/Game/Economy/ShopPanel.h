#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"

class ShopPanel final : public UI::Panel {
public:
    static void Open();
    /// Opens the shop and says why: "Not enough Ticket".
    static Task<Ref<ShopPanel>> OpenWithNotice(std::string notice);

    void SetUp(int tabIndex = 0);
    void Layout();
};
