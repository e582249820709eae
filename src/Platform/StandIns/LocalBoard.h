#pragma once

#include "Platform/Http.h"
#include "Platform/StandIns/Backstage.h"

namespace Platform::StandIns {

/// Answers the three requests of the leaderboard's web service from leaderboard.json, for an empty base address.
class LocalBoard final : public Http {
public:
    explicit LocalBoard(Backstage& shared) : backstage(shared) {}

    void Send(const HttpRequest& request, std::function<void(HttpResponse)> onDone) override;

private:
    HttpResponse Serve(const std::string& path);

    Backstage& backstage;
};

}  // namespace Platform::StandIns
