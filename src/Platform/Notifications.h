/*
 * Declares what the game asks of the device's local notifications. `Schedule` posts to a channel
 * by the id given in `RegisterChannel` and returns the id that `IsDelivered` and `Cancel` take.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Platform {

/// The device's local notifications.
class Notifications {
public:
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        int importance;
        std::string groupId;
        std::string groupName;
    };

    virtual ~Notifications() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual bool HasPermission(const std::string& permission) const = 0;
    virtual void RequestPermission(const std::string& permission) = 0;
    /// Returns the notification's id.
    virtual int Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                         double inSeconds) = 0;
    virtual bool IsDelivered(int id) const = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual bool WasOpenedFromNotification() = 0;

    // Empty until it is assigned, and calling an empty `std::function` throws
    // `std::bad_function_call`.
    std::function<void()> onReceived;  ///< A notification came due while the app was running.
};

}  // namespace Platform
