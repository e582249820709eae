#pragma once

#include "Game/DataManagement/EResource.h"
#include "Game/Prelude.h"

/// Reports earnings and spendings. Changes of one resource that follow each other closely go out as one net amount.
class ResourceTracker final : public Component {
public:
    void OnCreate() override;

private:
    struct SpendData {
        DataManagement::EResource resource;
        std::int64_t resourceAmount = 0;  ///< Negative for a gain.
        int balance = 0;
        double time = 0;  ///< Of the latest change.
    };

    void OnLevelCreated(int level);
    void OnUpdated(DataManagement::EResource type, int value, int previousValue);
    void Check();

    int lastLevel = -1;
    std::vector<SpendData> unreported;  ///< Oldest first.
    Timer checking{*this};
};
