/*
 * Schedules reminders from a config file through the platform's notifications. Creation reads the
 * texts and times and registers the channel; the start then sets a timer, which replaces the whole
 * set of reminders. Each one passes through `PushNotification`, which moves early hours to the
 * morning, before it reaches the Android service. That order matters, as scheduling needs both the
 * data and the service.
 */
#include "Game/Outside/NotificationService.h"

#include "Game/Frameworks/Utilities/Utility.h"
#include "Game/Trackers/EventBuilder.h"
#include "Platform/Notifications.h"
#include "Platform/Outside.h"

#include <nlohmann/json.hpp>

namespace {
constexpr int DefaultImportance = 3;
constexpr int FirstLoudHour = 10;
constexpr float RemindersAfterSeconds = 60;

Platform::Notifications& System() {
    return Platform::Outside().GetNotifications();
}

// A missing key or a wrong type is reported together with the file's name.
Notification::NotificationData ReadReminders() {
    constexpr auto File = "config/notifications.json";
    const Json json = Engine::ReadJson(Engine::AssetPath(File));
    try {
        return {json.at("titles"), json.at("messages"), json.at("times")};
    } catch (const Json::exception& failure) {
        Fail("{}: {}", File, failure.what());
    }
}

}  // namespace

namespace Notification {

void AndroidNotificationService::Init() {
    // Must come before the first `Schedule`: Android 8 and later show nothing that is posted to an
    // unknown channel.
    System().RegisterChannel(
        {channelID, "Tormelk", "Generic notifications", DefaultImportance, "Game", "Notification"});
    // Captures the list of ids rather than `this`. Whenever a notification arrives, those already
    // delivered are cancelled and forgotten, while those still to come keep their place.
    System().onReceived = [scheduled = scheduled] {
        std::erase_if(*scheduled, [](int id) {
            if (!System().IsDelivered(id)) {
                return false;
            }
            System().Cancel(id);
            return true;
        });
    };
}

int AndroidNotificationService::CreateNotification(const std::string& title, const std::string& message,
                                                   TimeSpan timeSpan) {
    const int id = System().Schedule(channelID, title, message, timeSpan.TotalSeconds());
    scheduled->push_back(id);
    return id;
}

void AndroidNotificationService::CancelNotification(int id) {
    if (System().IsDelivered(id)) {
        System().Cancel(id);
    }
}

void AndroidNotificationService::CancelAll() {
    System().CancelAll();
    scheduled->clear();
}

void AndroidNotificationService::CheckLastNotification() {
    if (System().WasOpenedFromNotification()) {
        EventBuilder::Create("NotificationOpen").Push();
    }
}

// Draws title and message independently, so any title can meet any message, and both can repeat
// within a round. Only the ids of the latest round are kept.
void NotificationData::Create(Service::NotificationService& controller) {
    previousNotiIds.clear();
    for (const int minutes : times) {
        const std::string title = ScriptExtension::Random(titles);
        previousNotiIds.push_back(
            controller.PushNotification(title, ScriptExtension::Random(messages), TimeSpan::FromMinutes(minutes)));
    }
}

}  // namespace Notification

namespace Service {

// Looks at the local hour at which the reminder would fire and adds what is missing to 10. At
// 22:30 a span of 8 hours lands at 6:30, so 4 hours are added and it comes at 10:30. For 15 the
// difference is negative and `max` makes it 0; late evening hours are not moved.
int NotificationService::PushNotification(const std::string& title, const std::string& message, TimeSpan span) {
    const int hour = (DateTime::DeviceUtcNow().ToLocalTime() + span).Hour();
    return service->CreateNotification(title, message, span + TimeSpan::FromHours(std::max(FirstLoudHour - hour, 0)));
}

void NotificationService::CreateNotifications() {
    // Clears the earlier round first, so that repeated calls do not pile up reminders.
    service->CancelAll();
    data.Create(*this);
}

Task<> NotificationService::OnCreated() {
    data = ReadReminders();
    service = std::make_unique<Notification::AndroidNotificationService>();
    service->Init();
    return {};
}

Task<> NotificationService::OnStarted() {
    reminding.Start(RemindersAfterSeconds, [this] {
        Log::Info("=>INIT {}", Engine::ShortName(typeid(*this)));
        CreateNotifications();
    });
    // A failed permission request is only logged, so it does not stop the start. The timer is
    // already set by then and does not wait for the player's answer.
    try {
        if (!System().HasPermission(PERMISSION)) {
            System().RequestPermission(PERMISSION);
        }
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
    }
    return {};
}

}  // namespace Service
