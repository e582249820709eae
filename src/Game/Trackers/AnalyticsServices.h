#pragma once

#include "Game/Frameworks/Services/ServiceHandler.h"
#include "Platform/Reporting.h"

namespace Service {

/// Runs a report to an outside service, whose failure must never reach the player.
void Quietly(const Action& report);

/// Analytics events are sent from its start step on.
class AnalysticService final : public ServiceSO {
public:
    static bool IsReady() { return static_cast<bool>(started); }

    Task<> OnStarted() override;

private:
    static inline Ref<AnalysticService> started;
};

/// Starts the app platform, on which analytics, remote configuration and the document store stand.
class FirebaseService final : public ServiceSO {
public:
    /// Raised at most once, when the platform has turned out to be usable.
    static inline Event<> onInit;

    Platform::Analytics::DependencyStatus dependencyStatus = Platform::Analytics::DependencyStatus::UnavailableOther;
    bool isReady = false;

    Task<> OnCreated() override;

private:
    bool isInit = false;
};

/// Starts the social service well after launch, when it costs the player no waiting.
class FacebookService final : public ServiceSO {
public:
    Task<> OnStarted() override;

private:
    Timer starting{*this};
};

/// Crash reporting starts by itself and needs nothing from the game.
class EmbraceService final : public ServiceSO {};

}  // namespace Service

/// Tells the attribution of marketing costs that the app platform is up.
class ZVFirebaseInitializeListenner final : public Component {
public:
    void OnStart() override { Service::FirebaseService::onInit.Add(this, &ZVFirebaseInitializeListenner::OnInit); }

private:
    void OnInit();
};
