/*
 * Runs the consent flow after an early win and announces its result through the Messenger.
 * GDPRService listens for finished levels, waits a while for the networks, then updates the
 * consent information and shows the form as needed. ATTService reacts to the status that this flow
 * broadcasts.
 */
#include "Game/Ads/ConsentServices.h"

#include "Game/Ads/AdService.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Outside/Answer.h"
#include "Game/Puzzle/Flow/LevelSession.h"
#include "Platform/Outside.h"

namespace Service {
namespace {
using Platform::Consent;
using enum Platform::ConsentStatus;

constexpr int LastLevelToAsk = 5;
constexpr float NetworkPatienceSeconds = 5;

Consent& Sdk() {
    return Platform::Outside().GetConsent();
}

/// Runs one step of the flow, and logs its error.
Task<bool> Succeeds(std::function<void(Consent::Answer)> step) {
    const auto error = co_await AnswerTo<std::optional<Consent::Error>>(step);
    if (error) {
        Log::Info("{} {}", error->code, error->message);
    }
    co_return !error;
}

Task<bool> LoadConsentForm() {
    Log::Info("LoadConsentForm ");
    return Succeeds([](auto answer) { Sdk().LoadForm(answer); });
}

}  // namespace

Platform::ConsentStatus GDPRService::ConsentStatus() {
    return Sdk().Status();
}

Task<> GDPRService::ShowDialog() {
    Log::Info("SHOW GDPR DIALOG");
    if (!co_await Succeeds([this](auto answer) { Sdk().Update(request, answer); })) {
        co_return;
    }
    Log::Info("OnConsentInfoUpdated {}", Sdk().IsFormAvailable() ? "True" : "False");
    // Without a form there is nothing to show, and listeners hear of that instead of a status.
    if (!Sdk().IsFormAvailable()) {
        co_return Messenger::Broadcast<EventKey::OnConsentUnavailable>();
    }
    // The form is loaded again after each showing, and the status is read on that next pass. A
    // player who answers at once goes through load, show, load, and then the broadcast of the new
    // status. An error in either step ends the flow without a broadcast.
    while (co_await LoadConsentForm()) {
        Log::Info("OnLoadConsentForm {}", EnumName(ConsentStatus()));
        if (ConsentStatus() != Required) {
            co_return Messenger::Broadcast<EventKey::OnConsentUpdated>(ConsentStatus());
        }
        if (!co_await Succeeds([](auto answer) { Sdk().ShowForm(answer); })) {
            co_return;
        }
        Log::Info("OnShowForm ");
    }
}

Task<> GDPRService::OnCreated() {
    if (testMode) {
        request.debug = {"EEA", testDevices};
    }
    return {};
}

Task<> GDPRService::OnStarted() {
    // With consent already settled, no listener is added and nothing is asked in this run.
    if (ConsentStatus() == Required || ConsentStatus() == Unknown) {
        Messenger::AddListener<EventKey::OnGameFinished>(this, &GDPRService::OnGameFinished);
    }
    return {};
}

void GDPRService::OnGameFinished(Game::LevelSession& session, bool win, ELoseReason) {
    // A win on level 5 still asks, one on level 6 does not. A loss leaves the listener in place
    // for a later win.
    if (win && session.Level <= LastLevelToAsk) {
        // Removed before asking, so that the next win cannot start a second flow.
        Messenger::RemoveListeners(this);
        AskWhenNetworksAreReady().Forget();
    }
}

Task<> GDPRService::AskWhenNetworksAreReady() {
    // The dialog follows after 5 seconds at the latest, whether or not a network is ready.
    co_await WaitAtMost(NetworkPatienceSeconds, [] { return Get<AdService>().IsNetworkReady(); }, WhileAlive());
    co_await ShowDialog();
}

Task<> ATTService::OnStarted() {
    Messenger::AddListener<EventKey::OnConsentUpdated>(this, &ATTService::OnConsentUpdated, Messenger::Permanent);
    return {};
}

void ATTService::OnConsentUpdated(Platform::ConsentStatus status) {
    if (status == NotRequired || status == Obtained) {
        Log::Info("REQUEST ATT");
        Log::Info("Tracking authorisation is not checked, because this platform does not have it");
    }
}

}  // namespace Service
