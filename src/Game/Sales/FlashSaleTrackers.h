#pragma once

#include "Game/Prelude.h"

// Each turns what happens on its kind of banner into one analytics event. `Watch` reports a banner's purchase button.
namespace Tracking {

class FlashSaleBelowPopUpTracker final : public Component {
public:
    /// Also reports that it is shown.
    static void Watch(Object& banner);
    void OnCreate() override;
};

class FlashSalePopUpTracker final : public Component {
public:
    static void Watch(Object& banner);
    void OnCreate() override;
};

}  // namespace Tracking
