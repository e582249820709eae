#pragma once

namespace Platform {

class AdNetwork;
class Analytics;
class Attribution;
class Consent;
class Documents;
class Haptics;
class Leaderboard;
class Mediation;
class Notifications;
class Presenter;
class RemoteConfigSource;
class Review;
class Social;
class Store;

/// The services of other companies, each behind an interface of its own. Each answers on the main thread, from a later
/// `Poll`, never inside the request.
class OutsideServices {
public:
    virtual ~OutsideServices() = default;

    virtual void Poll() = 0;
    /// Lends the game's screen to those services that have none of their own; null takes it back.
    virtual void SetPresenter(Presenter* presenter) = 0;

    virtual Mediation& GetMediation() = 0;
    virtual AdNetwork& GetAdNetwork() = 0;
    virtual Store& GetStore() = 0;
    virtual Consent& GetConsent() = 0;
    virtual Review& GetReview() = 0;
    virtual Haptics& GetHaptics() = 0;
    virtual Analytics& GetAnalytics() = 0;
    virtual Attribution& GetAttribution() = 0;
    virtual Social& GetSocial() = 0;
    virtual Notifications& GetNotifications() = 0;
    virtual Documents& GetDocuments() = 0;
    virtual RemoteConfigSource& GetRemoteConfigSource() = 0;
    virtual Leaderboard& GetLeaderboard() = 0;
};

/// Those of the current host.
OutsideServices& Outside();

}  // namespace Platform
