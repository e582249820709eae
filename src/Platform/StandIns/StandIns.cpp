#include "Platform/StandIns/StandIns.h"

#include "Platform/StandIns/Forms.h"
#include "Platform/StandIns/Journalled.h"
#include "Platform/StandIns/JournalledNotifications.h"
#include "Platform/StandIns/LocalBoard.h"
#include "Platform/StandIns/LocalDocuments.h"
#include "Platform/StandIns/SampleAds.h"
#include "Platform/StandIns/SampleStore.h"

namespace Platform {
namespace {
using namespace StandIns;

class AllStandIns final : public OutsideServices {
public:
    explicit AllStandIns(Device& device) : backstage(device) {}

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
    Http& GetLocalBoard() override { return board; }

private:
    Backstage backstage;
    SampleMediation mediation{backstage};
    SampleAdNetwork adNetwork{backstage};
    SampleStore store{backstage};
    ConsentForm consent{backstage};
    ReviewForm review{backstage};
    JournalledHaptics haptics{backstage};
    JournalledAnalytics analytics{backstage};
    JournalledAttribution attribution{backstage};
    JournalledSocial social{backstage};
    JournalledNotifications notifications{backstage};
    LocalDocuments documents{backstage};
    LocalBoard board{backstage};
};

}  // namespace

std::unique_ptr<OutsideServices> CreateStandIns(Device& device) {
    return std::make_unique<AllStandIns>(device);
}

}  // namespace Platform
