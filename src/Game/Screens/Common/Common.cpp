/*
 * Ties the four notice screens to their template addresses, by which the panel manager opens them;
 * call it before opening one.
 */
#include "Game/Screens/Common/Common.h"

#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Screens/Common/ScreenKeys.h"

void Screens::Common::Register() {
    UI::RegisterScreen<QuickNoticePopUp>(UI::Key::QuickNoticePopUp);
    UI::RegisterScreen<NoticePopUp>(UI::Key::NoticePopUp);
    UI::RegisterScreen<MessagePanel>(UI::Key::MessagePanel);
    UI::RegisterScreen<PreATTPanel>(UI::Key::PreATTPanel);
}
