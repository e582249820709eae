/*
 * Declares a notification service whose state lives in memory: the permission last granted and a
 * delivered flag for each notification id, with the shared backstage behind it.
 */
#pragma once

#include "Platform/Notifications.h"
#include "Platform/StandIns/Backstage.h"

#include <map>

namespace Platform::StandIns {

/// Writes notifications into the journal, and delivers those that come due while the game runs.
class JournalledNotifications final : public Notifications {
public:
    explicit JournalledNotifications(Backstage& shared) : backstage(shared) {}

    void RegisterChannel(const Channel& channel) override;
    bool HasPermission(const std::string& permission) const override { return granted == permission; }
    void RequestPermission(const std::string& permission) override;
    int Schedule(const std::string& channelId, const std::string& title, const std::string& text,
                 double inSeconds) override;
    // The contains() test comes first because at() throws for an id that is not in the map; such
    // an id counts as undelivered.
    bool IsDelivered(int id) const override { return isDeliveredById.contains(id) && isDeliveredById.at(id); }
    void Cancel(int id) override;
    void CancelAll() override;
    bool WasOpenedFromNotification() override;

private:
    Backstage& backstage;
    std::string granted;
    std::map<int, bool> isDeliveredById;
    int lastId = 0;
};

}  // namespace Platform::StandIns
