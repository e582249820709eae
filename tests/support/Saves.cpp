/*
 * Reaches the stored records beneath the player's data service, moves the game clock, and imitates
 * a full disk. `StoredJson` and `StoreJson` take the same key and IV from the settings, so that
 * each understands what the other leaves.
 */
#include "support/Saves.h"

#include "Game/DataManagement/PlayerDataService.h"
#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Frameworks/Utilities/Settings.h"
#include "Platform/Host.h"
#include "Toolkit/Encryption.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

using Morvek::Core::Toolkit::Encryption::EncryptionService;

namespace {

void LimitFileSize(rlim_t bytes) {
    // Only the soft limit changes. The hard one stays unlimited, so the destructor may raise the
    // soft limit again without root's rights.
    const rlimit limit{bytes, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace

FullDisk::FullDisk() {
    LimitFileSize(0);
}

FullDisk::~FullDisk() {
    LimitFileSize(RLIM_INFINITY);
}

std::string StoredJson(const std::string& key) {
    return EncryptionService::Decrypt(Settings::Get("saveKey"), Settings::Get("saveIv"),
                                      Platform::Prefs().GetString(key));
}

void StoreJson(const std::string& key, const std::string& json) {
    Platform::Prefs().SetString(key,
                                EncryptionService::Encrypt(Settings::Get("saveKey"), Settings::Get("saveIv"), json));
}

int StoredBalance(DataManagement::EResource resource) {
    return Json::parse(StoredJson("ResourceData"))["resouces"].value(std::string(EnumName(resource)), 0);
}

void SkipSeconds(int seconds) {
    TimeManager::SetCheatSecond(TimeManager::CheatSecond() + seconds);
}

void SkipTo(DateTime moment) {
    // Rounds up, so that 1.2 seconds become 2 and the clock does not stop short of the moment.
    SkipSeconds(static_cast<int>(std::ceil((moment - TimeManager::Now()).TotalSeconds())));
}
