/*
 * Outside services are started in steps, and a failing call to one is logged instead of passed on.
 * EventBuilder drops events until the analytics service has marked itself started, while the
 * platform check raises onInit, on which the attribution service is told.
 */
#include "Game/Trackers/AnalyticsServices.h"

#include "Game/Outside/Answer.h"
#include "Platform/Outside.h"

namespace Service {
namespace {
constexpr float SocialStartSeconds = 20;
}

void Quietly(const Action& report) {
    try {
        report();
    } catch (const std::exception& failure) {
        Log::Info("A report was lost: {}", failure.what());
    }
}

Task<> AnalysticService::OnStarted() {
    // Set before collection is enabled, so IsReady holds even if that call fails.
    started = this;
    Quietly([] { Platform::Outside().GetAnalytics().EnableCollection(); });
    return {};
}

Task<> FirebaseService::OnCreated() {
    using Status = Platform::Analytics::DependencyStatus;
    // A second call returns at once, even while the first check is still awaited.
    if (std::exchange(isInit, true)) {
        co_return;
    }
    try {
        dependencyStatus = co_await AnswerTo<Status>(
            [](auto answer) { Platform::Outside().GetAnalytics().CheckDependencies(answer); });
    } catch (const std::exception&) {
        // A check that cannot start says nothing against the platform.
        isReady = true;
        co_return;
    }
    // UnavailableOther counts as usable too; with any other status but Available, isReady stays
    // false and onInit is not raised.
    isReady = dependencyStatus == Status::Available || dependencyStatus == Status::UnavailableOther;
    if (isReady) {
        Quietly([] { onInit(); });
    }
}

Task<> FacebookService::OnStarted() {
    starting.Start(SocialStartSeconds, [] {
        Log::Info("=>INIT FacebookService");
        Quietly([] {
            if (Platform::Social& social = Platform::Outside().GetSocial(); !social.IsInitialized()) {
                social.Initialize();
            }
        });
    });
    return {};
}

}  // namespace Service

void ZVFirebaseInitializeListenner::OnInit() {
    Service::FirebaseService::onInit.RemoveAll(this);
    Platform::Outside().GetAttribution().OnAnalyticsInitialized(true);
}
