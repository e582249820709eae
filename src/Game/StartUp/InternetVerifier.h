#pragma once

#include "Game/Prelude.h"

/// Holds the game on the offline screen while the network is gone. The first one lives for the whole run.
class InternetVerifier final : public Component {
public:
    static inline Ref<InternetVerifier> Instance;
    /// Cleared when the game was allowed to start offline, which it may then stay.
    static inline bool RecheckInternet = true;
    static inline bool debug = false;  ///< `isConnected` answers in place of the device.
    static inline bool isConnected = false;

    static bool IsInternetAvailable();
    /// For start-up. Waits only when the configuration demands a network.
    static Task<> WaitForInternet();
    /// False, once the player has seen the offline screen and it has closed.
    static Task<bool> CheckInternetAndShowMessage();

    void OnStart() override;

private:
    Task<> Check();

    Timer checking{*this};
    bool isChecking = false;
};
