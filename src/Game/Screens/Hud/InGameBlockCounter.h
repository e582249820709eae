#pragma once

#include "Engine/UI/Label.h"
#include "Game/Prelude.h"

/// The "+12" that fades in beside the board while blocks are being collected.
class InGameBlockCounter final : public Component {
public:
    Ref<Object> holder;  ///< Where a collected block's token flies.

    void Layout();
    void AddBlock();

    void OnUpdate() override;

private:
    /// Flies the token of a block collected below `from` here, and counts the block when it arrives; at once while
    /// this is hidden.
    Task<> Collect(Vec2 from);

    Ref<Engine::Label> countText;
    int total = 0;
    double shakeTime = 0;
    double hideTime = 0;
};
