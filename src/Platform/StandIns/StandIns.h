#pragma once

#include "Platform/Device.h"
#include "Platform/Http.h"
#include "Platform/Outside.h"
#include "Platform/StandIns/Forms.h"
#include "Platform/StandIns/Journalled.h"
#include "Platform/StandIns/JournalledNotifications.h"
#include "Platform/StandIns/LocalDocuments.h"
#include "Platform/StandIns/RemoteDocument.h"
#include "Platform/StandIns/SampleAds.h"
#include "Platform/StandIns/SampleStore.h"
#include "Platform/StandIns/WebBoard.h"

#include <memory>

namespace Platform {

/// Outside services that work on a fresh machine without a network, and keep their files in the data folder. Only the
/// leaderboard and the remote configuration use `web`, and only where the settings give them an address.
///
/// A real service takes a stand-in's place in a class derived from this one, which overrides that one getter, and
/// `Poll` to poll its own service as well as the stand-ins:
///
///     class WithRealBoard final : public StandInServices {
///     public:
///         using StandInServices::StandInServices;
///         void Poll() override { StandInServices::Poll(); board.Poll(); }
///         Leaderboard& GetLeaderboard() override { return board; }
///     private:
///         RealBoard board;
///     };
class StandInServices : public OutsideServices {
public:
    StandInServices(Device& device, Http& web)
        : backstage(device), remoteConfig(backstage, web), board(backstage, web) {}

    void Poll() override { backstage.Poll(); }
    void SetPresenter(Presenter* presenter) override { backstage.presenter = presenter; }

    Mediation& GetMediation() override { return mediation; }
    AdNetwork& GetAdNetwork() override { return adNetwork; }
    Store& GetStore() override { return store; }
    Consent& GetConsent() override { return consent; }
    Review& GetReview() override { return review; }
    Haptics& GetHaptics() override { return haptics; }
    Analytics& GetAnalytics() override { return analytics; }
    Attribution& GetAttribution() override { return attribution; }
    Social& GetSocial() override { return social; }
    Notifications& GetNotifications() override { return notifications; }
    Documents& GetDocuments() override { return documents; }
    RemoteConfigSource& GetRemoteConfigSource() override { return remoteConfig; }
    Leaderboard& GetLeaderboard() override { return board; }

private:
    StandIns::Backstage backstage;
    StandIns::SampleMediation mediation{backstage};
    StandIns::SampleAdNetwork adNetwork{backstage};
    StandIns::SampleStore store{backstage};
    StandIns::ConsentForm consent{backstage};
    StandIns::ReviewForm review{backstage};
    StandIns::JournalledHaptics haptics{backstage};
    StandIns::JournalledAnalytics analytics{backstage};
    StandIns::JournalledAttribution attribution{backstage};
    StandIns::JournalledSocial social{backstage};
    StandIns::JournalledNotifications notifications{backstage};
    StandIns::LocalDocuments documents{backstage};
    StandIns::RemoteDocument remoteConfig;
    StandIns::WebBoard board;
};

/// The stand-ins for every service.
std::unique_ptr<OutsideServices> CreateStandIns(Device& device, Http& web);

}  // namespace Platform
