#pragma once

#include "Engine/UI/Label.h"
#include "Game/Frameworks/UIHandler/Panel.h"

/// An on/off switch.
class SettingButton final : public Component {
public:
    void SetUp(std::function<void(bool)> triggered, bool isOn);
    void Trigger();

private:
    void UpdateView();

    bool isTriggered = false;
    std::function<void(bool)> onTriggered;
};

/// Each switch acts, and is stored, at once.
class SettingPanel final : public UI::Panel {
public:
    void SetUp();
    void Layout();
    void RestorePurchase();
    void RedeemGiftCode();

private:
    Ref<SettingButton> soundButton;
    Ref<SettingButton> musicButton;
    Ref<SettingButton> vibrationButton;
    Ref<SettingButton> batteryButton;
    Ref<Engine::Label> versionText;
    Ref<Engine::Label> locationText;
};

/// Makes the button on its object open the settings.
class SettingButtonListenner final : public Component {
public:
    void Select();
    void OnCreate() override;
};

namespace Screens::Settings {
void Register();
}
