#pragma once

#include "Engine/UI/TextField.h"
#include "Game/Frameworks/UIHandler/Panel.h"
#include "Game/Live/GiftCode/GiftCodeService.h"

/// Where the player types a gift code.
class RedeemGiftCodePanel final : public UI::Panel {
public:
    void SetUp() { Show(); }
    void Layout();
    Task<> Redeem();

private:
    /// Gives the notice to show, or nothing after a gift.
    Task<std::string> OnRedeemed(GiftCode::IResult result);
    static void GrantRewards(const GiftCode::Gift& gift);

    Ref<Engine::TextField> input;
};
