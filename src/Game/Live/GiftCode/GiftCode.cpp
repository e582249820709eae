/*
 * Registers the screen for redeeming gift codes under its own key.
 */
#include "Game/Live/GiftCode/GiftCode.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/GiftCode/RedeemGiftCodePanel.h"
#include "Game/Live/GiftCode/ScreenKeys.h"

void GiftCode::Register() {
    UI::RegisterScreen<RedeemGiftCodePanel>(UI::Key::RedeemGiftCodePanel);
}
