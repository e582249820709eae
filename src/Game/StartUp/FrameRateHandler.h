#pragma once

/// The battery saver, which halves the frame rate.
class FrameRateHandler {
public:
    static constexpr auto Key = "BatterySaver";

    /// Frames a second for a screen of `refreshRate` hertz: the larger of that and 60, halved while saving.
    static int FullRate(int refreshRate, bool isSaving);

    static bool IsBatterySaverEnabled();
    /// Applies and stores the switch.
    static void SetBatterySaver(bool isActivated);
    /// Sets the target frame rate, but no higher than the battery saver allows.
    static void Request(int frameRate);
};
