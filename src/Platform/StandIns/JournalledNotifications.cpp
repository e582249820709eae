/*
 * Journals notification calls and imitates delivery with a delayed action on the shared Backstage.
 * Schedule enters an id in a map and queues the delivery; cancelling removes the id, and the
 * queued action finds out when it runs.
 */
#include "Platform/StandIns/JournalledNotifications.h"

#include <nlohmann/json.hpp>

namespace Platform::StandIns {
namespace {
constexpr auto Service = "notifications";
}

void JournalledNotifications::RegisterChannel(const Channel& channel) {
    backstage.Note(Service, "channel",
                   {{"id", channel.id},
                    {"name", channel.name},
                    {"description", channel.description},
                    {"importance", channel.importance},
                    {"group", channel.groupId},
                    {"groupName", channel.groupName}});
}

void JournalledNotifications::RequestPermission(const std::string& permission) {
    backstage.Note(Service, "permission", {{"name", permission}});
    // Any permission asked for is granted at once, and a later request replaces the earlier one.
    granted = permission;
}

int JournalledNotifications::Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                                      double inSeconds) {
    const int id = ++lastId;
    isDeliveredById[id] = false;
    backstage.Note(Service, "schedule",
                   {{"id", id}, {"channel", channelId}, {"title", title}, {"text", text}, {"inSeconds", inSeconds}});
    backstage.Later(
        [this, id] {
            // Cancelling does not take the action out of the queue. If id 4 is cancelled in time,
            // this still runs, finds no 4 and delivers nothing.
            if (!isDeliveredById.contains(id)) {
                return;
            }
            // Marked before the callback, so code called from `onReceived` already finds it
            // delivered.
            isDeliveredById[id] = true;
            backstage.Note(Service, "deliver", {{"id", id}});
            if (onReceived) {
                onReceived();
            }
        },
        inSeconds);
    return id;
}

void JournalledNotifications::Cancel(int id) {
    isDeliveredById.erase(id);
    backstage.Note(Service, "cancel", {{"id", id}});
}

void JournalledNotifications::CancelAll() {
    // Forgets delivered notifications as well as waiting ones. `lastId` is left alone, so an
    // action still queued cannot match a notification scheduled afterwards.
    isDeliveredById.clear();
    backstage.Note(Service, "cancelAll");
}

bool JournalledNotifications::WasOpenedFromNotification() {
    return backstage.CurrentScript().Value("openedFromNotification", false);
}

}  // namespace Platform::StandIns
