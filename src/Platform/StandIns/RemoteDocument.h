#pragma once

#include "Platform/Http.h"
#include "Platform/RemoteConfigSource.h"
#include "Platform/StandIns/Backstage.h"

namespace Platform::StandIns {

/// The remote values as a flat JSON object: fetched from the web address "RemoteConfigAddress" of the settings or,
/// where that is empty, read from remote-config.json in the stand-ins' folder. Fails while offline.
class RemoteDocument final : public RemoteConfigSource {
public:
    static constexpr auto AddressKey = "RemoteConfigAddress";

    RemoteDocument(Backstage& shared, Http& web) : backstage(shared), web(web) {}

    void Fetch(std::function<void(RemoteValues)> onDone) override;

    /// Texts stand as they are, other values as JSON; null ones are left out. Throws JsonError, naming `source`, for
    /// anything but an object within the reader's limits.
    static std::map<std::string, std::string> Parse(std::string_view document, std::string_view source);

private:
    Backstage& backstage;
    Http& web;
};

}  // namespace Platform::StandIns
