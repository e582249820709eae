/*
 * Chooses the target frame rate and keeps the battery saver switch in the preferences, where each
 * request reads it again.
 */
#include "Game/StartUp/FrameRateHandler.h"

#include "Platform/Host.h"

namespace {

/// Also on slower screens: many animations count frames.
constexpr int LeastFullRate = 60;

int SavingRate() {
    return FrameRateHandler::FullRate(Platform::Screen().RefreshRate(), true);
}

}  // namespace

// A 120 Hz screen gives 120, or 60 while saving; a 50 Hz screen gives 60, or 30.
int FrameRateHandler::FullRate(int refreshRate, bool isSaving) {
    const int full = std::max(refreshRate, LeastFullRate);
    return isSaving ? full / 2 : full;
}

bool FrameRateHandler::IsBatterySaverEnabled() {
    return Platform::Prefs().GetInt(Key) == 1;
}

void FrameRateHandler::SetBatterySaver(bool isActivated) {
    // Stored first, because `Request` reads the switch back to decide on the limit.
    Platform::Prefs().SetInt(Key, isActivated ? 1 : 0);
    Request(FullRate(Platform::Screen().RefreshRate(), isActivated));
}

void FrameRateHandler::Request(int frameRate) {
    // While saving, a rate of 0 or less is replaced by the saving rate too, as it would set no
    // limit.
    const bool isTooFast = IsBatterySaverEnabled() && (frameRate <= 0 || frameRate > SavingRate());
    Platform::Screen().targetFrameRate = isTooFast ? SavingRate() : frameRate;
}
