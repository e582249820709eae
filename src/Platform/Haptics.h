#pragma once

namespace Platform {

/// The vibration motor. Amplitude and frequency run from 0 to 1.
class Haptics {
public:
    struct Capabilities {
        bool meetsAdvancedRequirements = false;
        bool isVersionSupported = false;
    };

    virtual ~Haptics() = default;

    virtual Capabilities Initialize() = 0;
    virtual void PlayConstant(float amplitude, float frequency, float seconds) = 0;
    virtual void PlayMaximum(float seconds) = 0;
};

}  // namespace Platform
