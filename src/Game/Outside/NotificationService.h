#pragma once

#include "Game/DataManagement/DateTime.h"
#include "Game/Frameworks/Services/ServiceHandler.h"

#include <memory>

namespace Service {
class NotificationService;
}

namespace Notification {

/// What the service asks of a system's notifications.
class NotiService {
public:
    virtual ~NotiService() = default;

    virtual void Init() = 0;
    virtual int CreateNotification(const std::string& title, const std::string& message, TimeSpan timeSpan) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void CheckLastNotification() = 0;
};

/// For a system with channels. A notification that arrives while the game is open takes away those already shown;
/// those still to come stay, so that the race's notices and the reminders are not lost.
class AndroidNotificationService final : public NotiService {
public:
    void Init() override;
    int CreateNotification(const std::string& title, const std::string& message, TimeSpan timeSpan) override;
    /// Only takes away one that is already shown.
    void CancelNotification(int id) override;
    void CancelAll() override;
    void CheckLastNotification() override;

private:
    std::string channelID = "Tormelk_Notification";
    /// Shared with the system's callback, which may outlive this.
    std::shared_ptr<std::vector<int>> scheduled = std::make_shared<std::vector<int>>();
};

/// The reminders to come back and play.
struct NotificationData {
    std::vector<std::string> titles;
    std::vector<std::string> messages;
    std::vector<int> times;  ///< Minutes from now, one for each reminder.
    std::vector<int> previousNotiIds;

    void Create(Service::NotificationService& controller);
};

}  // namespace Notification

namespace Service {

class NotificationService final : public ServiceSO {
public:
    static constexpr auto PERMISSION = "android.permission.POST_NOTIFICATIONS";

    /// One that would come between midnight and ten in the morning waits for that hour. Returns its id.
    int PushNotification(const std::string& title, const std::string& message, TimeSpan span);
    /// Replaces all notifications with the reminders.
    void CreateNotifications();
    void ClearAll() { service->CancelAll(); }
    void Clear(int id) { service->CancelNotification(id); }

    Task<> OnCreated() override;
    Task<> OnStarted() override;

private:
    std::unique_ptr<Notification::NotiService> service;
    Notification::NotificationData data;
    Timer reminding{*this};
};

}  // namespace Service
