/*
 * Reopens the consent dialog on a press and tells the player when consent is not required.
 */
#include "Game/Screens/Settings/GDPRButton.h"

#include "Game/Ads/ConsentServices.h"
#include "Game/Frameworks/UIHandler/UIButton.h"
#include "Game/Screens/Common/Notices.h"

void GDPRButton::OnCreate() {
    Root().Require<UIHandler::UIButton>().AddListenner(this, &GDPRButton::ShowDialog);
}

Task<> GDPRButton::ShowDialog() {
    constexpr float SecondsBetweenPresses = 1;
    // The first press has no earlier time and passes.
    if (time && Time::Now() - *time < SecondsBetweenPresses) {
        co_return;
    }
    // Set before the wait, so that a quick second press is dropped while the dialog is opening.
    time = Time::Now();
    co_await Service::Get<Service::GDPRService>().ShowDialog();
    if (Service::GDPRService::ConsentStatus() != Platform::ConsentStatus::Required) {
        QuickNoticePopUp::Open("There is nothing more to consent to");
    }
}
