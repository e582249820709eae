#pragma once

#include "Game/Frameworks/UIHandler/Panel.h"

/// Sells the removal of forced advertisements, and closes once that is bought.
class RemoveAdOfferPanel final : public UI::Panel {
public:
    void SetUp() { Show(); }
    void Layout();
};
