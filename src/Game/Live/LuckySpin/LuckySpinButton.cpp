/*
 * Puts the spin and gift buttons on the home screen and decides what a tap on the spin button
 * leads to. Offer reads the next level mark, and from it either hands out a ticket, tells how many
 * levels are left, or goes on with a ticket already held. The wheel opens through StartLuckySpin,
 * which reads the ticket balance again. Register ties both screen keys to their panel types.
 */
#include "Game/Live/LuckySpin/LuckySpinButton.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/LuckySpin/LuckyGiftPanel.h"
#include "Game/Live/LuckySpin/LuckySpinPanel.h"
#include "Game/Live/LuckySpin/LuckySpinProgress.h"
#include "Game/Live/LuckySpin/ScreenKeys.h"
#include "Game/Look/Look.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Screens/Home/HomePanel.h"

namespace {

bool HoldsTicket() {
    return PlayerSave().resourceData.Get(DataManagement::EResource::LuckyWheelTicket) > 0;
}

class LuckyGiftButton final : public GameFunctionButton {
    bool IsAvailable() override { return true; }
    void OnSelected() override { UI::PanelManager::Open<LuckyGiftPanel>(UI::Key::LuckyGiftPanel).Forget(); }
};

}  // namespace

void LuckySpinButton::Layout(const Look::ButtonWidget& widget) {
    Look::Box(widget).At(Anchor::Bottom, {0, 34}).Add<LuckySpinProgressSmall>().Layout({120, 42});
}

void LuckySpinButton::Offer(Object& tapped) {
    const std::optional<LuckyWheelMark> mark = LuckyWheelMark::Next();
    if (!mark) {
        return;  // Every mark has been handed out, or there is no list to read.
    }
    // One tap settles one mark, so a player who has passed two gets the second ticket from a later
    // tap.
    if (mark->done >= mark->target) {
        LuckyWheelMark::Settle();
    } else if (!HoldsTicket()) {
        // With a target of 10 and 7 levels done, the notice asks for 3 more. A ticket left from
        // earlier skips this branch, so it can be spent before the mark is reached.
        return NoticePopUp::Open(fmt::format("Complete {0} more levels to spin", mark->target - mark->done), tapped);
    }
    StartLuckySpin();
}

void LuckySpinButton::StartLuckySpin() {
    if (!HoldsTicket()) {
        return QuickNoticePopUp::Open("Not available");
    }
    UI::PanelManager::Open<LuckySpinPanel>(UI::Key::LuckySpinPanel).Forget();
}

void LuckySpin::Register() {
    UI::RegisterScreen<LuckySpinPanel>(UI::Key::LuckySpinPanel);
    UI::RegisterScreen<LuckyGiftPanel>(UI::Key::LuckyGiftPanel);
    HomePanel::AddButton<LuckySpinButton>(
        HomePanel::Side::Left, 20,
        {.name = "LuckySpin", .icon = "items/spin", .caption = "Spin", .tone = Look::Tone::Blue});
    HomePanel::AddButton<LuckyGiftButton>(HomePanel::Side::Left, 25,
                                          {.name = "LuckyGift",
                                           .icon = "items/gift",
                                           .caption = "Lucky",
                                           .unlockLevel = ConfigValue("LuckyGiftUnlockLevel"),
                                           .tone = Look::Tone::Orange});
}
