#include "Game/Outside/VibrationService.h"

#include "Game/Frameworks/GameConfig/ConfigValue.h"
#include "Game/Frameworks/GameConfig/RemoteConfigService.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Platform/Host.h"
#include "Platform/Outside.h"
#include "Platform/Text.h"

namespace Service {
namespace {
constexpr auto Preference = "Vibration";
constexpr float Hundredths = 100;

const ConfigValue VibrationConfig{"VibrationConfig", ""};
const ConfigValue VibrateDurationWhenNotSupport{"VibrateDurationWhenNotSupport", ""};
}  // namespace

void VibrationService::SetVIBRATION_ENABLED(bool enabled) {
    vibration = enabled;
    Vibrate();
    Platform::Prefs().SetInt(Preference, enabled ? 1 : 0);
}

void VibrationService::Vibrate(float power, float durationMultiply, bool forceVibrate) {
    if (Instance) {
        const Pulse usual = Instance->pulse;
        Vibrate(usual.amplitude * power, usual.frequency, usual.duration * durationMultiply, forceVibrate);
    }
}

void VibrationService::Vibrate(float amplitude, float frequency, float duration, bool forceVibrate) {
    if (Instance) {
        Instance->Play({amplitude, frequency, duration}, forceVibrate);
    }
}

void VibrationService::VibrateTime(float duration, bool forceVibrate) {
    if (Instance) {
        Vibrate(Instance->pulse.amplitude, Instance->pulse.frequency, duration, forceVibrate);
    }
}

void VibrationService::UpdateConfig() {
    std::vector<std::string> parts = Split(VibrationConfig.GetString(), ';');
    parts.resize(3);
    const auto amplitude = ParseInt(parts[0]), frequency = ParseInt(parts[1]), duration = ParseInt(parts[2]);
    if (amplitude && frequency && duration) {
        pulse = {*amplitude / Hundredths, *frequency / Hundredths, *duration / Hundredths};
    }
    duration_nosupport = VibrateDurationWhenNotSupport.GetInt() / Hundredths;
    Log::Info("Update Config {} {} {}", pulse.amplitude, pulse.frequency, pulse.duration);
}

Task<> VibrationService::OnStarted() {
    Instance = this;
    SetVIBRATION_ENABLED(Platform::Prefs().GetInt(Preference, 1) == 1);
    UpdateConfig();
    Messenger::AddListener<EventKey::OnVibrate>(this, [this] { Play(pulse, false); }, Messenger::Permanent);
    Get<RemoteConfigService>().onReady.Add(this, &VibrationService::OnRemoteFetched);
    capabilities = Platform::Outside().GetHaptics().Initialize();
    Log::Info("VIBRATION: meetsAdvancedRequirements:{} version supported:{}", capabilities.meetsAdvancedRequirements,
              capabilities.isVersionSupported);
    return {};
}

void VibrationService::OnRemoteFetched() {
    Get<RemoteConfigService>().onReady.RemoveAll(this);
    UpdateConfig();
}

void VibrationService::Play(Pulse played, bool forceVibrate) const {
    if (!vibration) {
        return;
    }
    try {
        Platform::Haptics& haptics = Platform::Outside().GetHaptics();
        haptics.PlayConstant(played.amplitude, played.frequency, played.duration);
        if (capabilities.isVersionSupported && capabilities.meetsAdvancedRequirements) {
            haptics.PlayConstant(played.amplitude, played.frequency, played.duration);
        } else if (capabilities.isVersionSupported && forceVibrate && duration_nosupport != 0) {
            haptics.PlayMaximum(duration_nosupport);
        }
    } catch (const std::exception& failure) {
        Log::Info("A pulse failed: {}", failure.what());
    }
}

}  // namespace Service
