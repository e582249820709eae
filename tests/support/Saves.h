#pragma once

#include "Game/DataManagement/DateTime.h"
#include "Game/DataManagement/EResource.h"
#include "support/Play.h"

/// The JSON text that is stored under a record's key.
std::string StoredJson(const std::string& key);
void StoreJson(const std::string& key, const std::string& json);

/// The balance that the next start would find.
int StoredBalance(DataManagement::EResource resource);

/// While it lasts, no file may grow, as on a full disk. The game, not the test, ignores the signal of the limit.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();
};

/// Moves the game clock without running a frame.
void SkipSeconds(int seconds);
void SkipTo(DateTime moment);
