#pragma once

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Services/ServiceHandler.h"
#include "Platform/Consent.h"

namespace Service {

/// Asks for consent to personalised advertising, at most once a run, after one of the first wins.
class GDPRService final : public ServiceSO {
public:
    bool testMode = true;
    std::vector<std::string> testDevices;

    static Platform::ConsentStatus ConsentStatus();

    /// Shows the form if consent is needed. It completes whatever the outcome.
    Task<> ShowDialog();

    Task<> OnCreated() override;
    Task<> OnStarted() override;

private:
    void OnGameFinished(Game::LevelSession& session, bool win, ELoseReason reason);
    Task<> AskWhenNetworksAreReady();

    Platform::Consent::Request request;
};

/// Asks for the right to track, once consent is settled, on platforms that have such a right.
class ATTService final : public ServiceSO {
public:
    Task<> OnStarted() override;

private:
    void OnConsentUpdated(Platform::ConsentStatus status);
};

}  // namespace Service
