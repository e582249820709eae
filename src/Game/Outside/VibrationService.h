#pragma once

#include "Game/Frameworks/Services/ServiceHandler.h"
#include "Platform/Haptics.h"

namespace Service {

/// Short haptic pulses, and the player's switch for them. Nothing plays before the service has started.
class VibrationService final : public ServiceSO {
public:
    static inline Ref<VibrationService> Instance;

    static bool VIBRATION_ENABLED() { return vibration; }
    /// Switching it on plays a pulse.
    static void SetVIBRATION_ENABLED(bool enabled);

    /// The configured pulse, scaled. A forced one also reaches devices whose haptics are limited.
    static void Vibrate(float power = 1, float durationMultiply = 1, bool forceVibrate = false);
    static void Vibrate(float amplitude, float frequency, float duration, bool forceVibrate);
    static void VibrateTime(float duration, bool forceVibrate);

    void UpdateConfig();

    Task<> OnStarted() override;

private:
    struct Pulse {
        float amplitude;
        float frequency;
        float duration;  ///< In seconds.
    };

    void Play(Pulse played, bool forceVibrate) const;
    void OnRemoteFetched();

    static inline bool vibration = true;

    Pulse pulse{0.4f, 0.6f, 0.03f};
    float duration_nosupport = 0;
    Platform::Haptics::Capabilities capabilities;
};

}  // namespace Service
