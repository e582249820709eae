#include "Game/StartUp/FrameRateHandler.h"

#include "Platform/Host.h"

namespace {

/// Also on faster screens: many animations count frames.
constexpr int FullRate = 60;
constexpr int SavingRate = FullRate / 2;

}  // namespace

bool FrameRateHandler::IsBatterySaverEnabled() {
    return Platform::Prefs().GetInt(Key) == 1;
}

void FrameRateHandler::SetBatterySaver(bool isActivated) {
    Platform::Prefs().SetInt(Key, isActivated ? 1 : 0);
    Request(FullRate);
}

void FrameRateHandler::Request(int frameRate) {
    const bool isTooFast = IsBatterySaverEnabled() && (frameRate <= 0 || frameRate > SavingRate);
    Platform::Screen().targetFrameRate = isTooFast ? SavingRate : frameRate;
}
