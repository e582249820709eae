/*
 * Builds the settings screen and the home button that opens it. `Layout` creates the switches and
 * empty labels, and `SetUp` then gives each switch its setter and present state, so it has to come
 * second. A press flips the switch's own state, redraws it and passes the new value to the setter.
 * The screen keeps no settings itself: they live in the sound, vibration and frame rate code.
 */
#include "Game/Screens/Settings/SettingPanel.h"

#include "Game/Frameworks/GameConfig/GlobalProperty.h"
#include "Game/Frameworks/GameConfig/SdkConfig.h"
#include "Game/Frameworks/UIHandler/PanelManager.h"
#include "Game/Live/GiftCode/RedeemGiftCodePanel.h"
#include "Game/Live/GiftCode/ScreenKeys.h"
#include "Game/Look/Look.h"
#include "Game/Outside/VibrationService.h"
#include "Game/Screens/Common/Notices.h"
#include "Game/Screens/Home/HomePanel.h"
#include "Game/Screens/Settings/GDPRButton.h"
#include "Game/Screens/Settings/ScreenKeys.h"
#include "Game/StartUp/FrameRateHandler.h"

namespace {

// Makes one row with icon, caption and toggle, and returns the component that holds the state. The
// switch has no setter until `SettingPanel::SetUp` supplies one.
SettingButton& AddSwitch(Object& list, std::string name, std::string_view caption, Sprite icon) {
    const auto row = Look::Well(list, {Look::Size::Content, 136});
    Look::Icon(row, std::move(icon), 92).At(Anchor::Left, {76, 0});
    Look::LeftLabel(row, caption, Look::Text::CardBody, {360, 80}).At(Anchor::Left, {330, 0});
    const auto toggle = Look::Toggle(row, std::move(name)).At(Anchor::Right, {-130, 0});
    auto& setting = toggle.Add<SettingButton>();
    toggle.button.AddListenner(&setting, &SettingButton::Trigger);
    return setting;
}

}  // namespace

// Takes over the present state without calling the setter, so opening the screen changes no
// setting.
void SettingButton::SetUp(std::function<void(bool)> triggered, bool isOn) {
    onTriggered = std::move(triggered);
    isTriggered = isOn;
    UpdateView();
}

void SettingButton::Trigger() {
    isTriggered = !isTriggered;
    UpdateView();
    // The setter gets the state after the flip: a press on a switch that is on passes false.
    Invoke(onTriggered, isTriggered);
}

void SettingButton::UpdateView() {
    using enum UI::StateHandler::StatusState;
    // `Current` is the look for on and `Unlock` the look for off.
    Root().Require<UI::StateHandler>().SetState(isTriggered ? Current : Unlock);
}

void SettingPanel::Layout() {
    using Look::Tone;
    const auto card = Look::PopUp(*this, "Settings", {.ribbon = Tone::Blue});
    const auto list = Look::Column(card, 16);
    soundButton = AddSwitch(list, "Sound", "Sound", "emoji/sound");
    musicButton = AddSwitch(list, "Music", "Music", "emoji/music");
    vibrationButton = AddSwitch(list, "Vibration", "Vibration", "emoji/vibration");
    batteryButton = AddSwitch(list, "BatterySaver", "Battery Saver", "emoji/battery");

    Look::PriceButton(card, "GiftCode", "items/gift", "Gift Code", Tone::Green, {Look::Size::Content, 150})
        .OnClick(this, &SettingPanel::RedeemGiftCode);
    constexpr Vec2 LesserButton{Look::Size::HalfButton.x, Look::Size::SmallButton.y};
    const auto lesser = Look::Row(card);
    Look::Button(lesser, "Restore", "Restore", Tone::Blue, LesserButton).OnClick(this, &SettingPanel::RestorePurchase);
    // No click handler is given here, since `GDPRButton` attaches itself to the button when it is
    // created.
    Look::Button(lesser, "Privacy", "Privacy", Tone::Blue, LesserButton).Add<GDPRButton>();

    constexpr Vec2 Footnote{Look::Size::HalfButton.x, 50};
    const auto foot = Look::Row(card);
    // The two footnotes start empty because their texts are read in `SetUp`.
    versionText = Look::Label(foot, "", Look::Text::CardSmall, Footnote);
    locationText = Look::Label(foot, "", Look::Text::CardSmall, Footnote);
}

void SettingPanel::SetUp() {
    using Service::VibrationService;
    // Each switch pairs a setter with the matching getter. Mixing up a pair would show one setting
    // and change another.
    soundButton->SetUp(Sound::Controller::SetSfxEnable, Sound::Controller::SfxEnable());
    musicButton->SetUp(Sound::Controller::SetMusicEnable, Sound::Controller::MusicEnable());
    vibrationButton->SetUp(VibrationService::SetVIBRATION_ENABLED, VibrationService::VIBRATION_ENABLED());
    batteryButton->SetUp(FrameRateHandler::SetBatterySaver, FrameRateHandler::IsBatterySaverEnabled());
    const std::string code =
        Game::SDK::ConfigHandler::GetConfig().ids.GetID(Game::SDK::IDs::EIDType::VersionCode).GetValue();
    // The build's version comes first and the configured code after the dash.
    versionText->SetText(fmt::format("Version {}-{}", TORMELK_VERSION, code));
    locationText->SetText(Game::GlobalProperty::CountryCode());
    Show();
}

void SettingPanel::RestorePurchase() {
    QuickNoticePopUp::Open("Restore Purchase");
}

void SettingPanel::RedeemGiftCode() {
    UI::PanelManager::Open<RedeemGiftCodePanel>(UI::Key::RedeemGiftCodePanel).Forget();
}

void SettingButtonListenner::OnCreate() {
    // Requires a `UIButton` on the same object, which is why `Register` adds this component to the
    // button it has just made.
    Root().Require<UIHandler::UIButton>().AddListenner(this, &SettingButtonListenner::Select);
}

void SettingButtonListenner::Select() {
    UI::PanelManager::Open<SettingPanel>(UI::Key::SettingPanel).Forget();
}

// Has to run before the settings can be opened, as it ties the key to the screen's type.
void Screens::Settings::Register() {
    constexpr int Last = 100;
    UI::RegisterScreen<SettingPanel>(UI::Key::SettingPanel);
    // The button is made by the callback, once there is a bar to put it in.
    HomePanel::AddButton(HomePanel::Side::Bottom, Last, "Settings", [](Object& bar) {
        Look::FeatureButton(bar, "Settings", "icons/settings", "Settings", Look::Tone::Blue)
            .Add<SettingButtonListenner>();
    });
}
