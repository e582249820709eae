/*
 * Puts the daily gift on the home screen: Register makes the panel known under its key and adds a
 * button, and selecting that button opens the panel by the same key.
 */
#include "Game/Live/DailyGift/DailyGiftFunctionButton.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/DailyGift/DailyGiftPanel.h"
#include "Game/Live/DailyGift/ScreenKeys.h"
#include "Game/Screens/Home/HomePanel.h"

void DailyGiftFunctionButton::OnSelected() {
    UI::PanelManager::Open<DailyGiftPanel>(UI::Key::DailyGiftPanel).Forget();
}

void DailyGift::Register() {
    UI::RegisterScreen<DailyGiftPanel>(UI::Key::DailyGiftPanel);
    // The level that unlocks the button comes from the configuration, so it can differ without a
    // change here.
    HomePanel::AddButton<DailyGiftFunctionButton>(HomePanel::Side::Left, 10,
                                                  {.name = "DailyGift",
                                                   .icon = "emoji/gift",
                                                   .caption = "Daily",
                                                   .unlockLevel = ConfigValue("DailyGiftUnlockLevel"),
                                                   .notice = NoticeIcon::NoticeType::DailyReward});
}
