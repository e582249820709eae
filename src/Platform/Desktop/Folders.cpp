/*
 * Finds the game's folders and fills a host with what depends on them. OpenFolders creates and
 * locks the data folder before it opens the preferences there, so a second game fails before it
 * touches the database. The outside services come last, because their factory is handed the
 * finished device and the HTTP client.
 */
#include "Platform/Desktop/Folders.h"

#include "Platform/Curl/CurlHttp.h"
#include "Platform/Sqlite/SqliteStorage.h"
#include "Platform/StandIns/StandIns.h"

#include <fmt/format.h>
#include <sys/file.h>

#include <csignal>
#include <cstdio>

namespace Platform {
namespace {

/// Beside the program in a build folder, under share/ once installed.
std::filesystem::path FindAssetFolder() {
    // The link leads to the program itself, whatever the working directory is.
    const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path beside = programFolder / "assets";
    // A program in /usr/bin without assets beside it looks in /usr/share/tormelk.
    return std::filesystem::exists(beside) ? beside : programFolder.parent_path() / "share/tormelk";
}

// The lock lasts as long as the returned pointer is held. The kernel also drops it when the
// process ends, so a crash leaves no stale lock behind.
std::shared_ptr<void> Lock(const std::filesystem::path& folder) {
    // Append mode creates a missing file, and "e" keeps programs started by the game from
    // inheriting the lock.
    std::FILE* file = std::fopen((folder / "lock").c_str(), "ae");
    if (!file) {
        throw std::runtime_error(fmt::format("cannot write to the data folder {}", folder.string()));
    }
    const std::shared_ptr<std::FILE> lock(file, &std::fclose);
    // Fails at once instead of waiting for the other game to quit.
    if (flock(fileno(file), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format("another game is already running on the data folder {}", folder.string()));
    }
    return lock;
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
    // An empty variable counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::filesystem::path(data) / "tormelk";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/tormelk";
}

void OpenFolders(Host& host, const std::filesystem::path& dataFolder, const OutsideFactory& outside) {
    // A write past a limit on the size of files then fails as one to a full disk does, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::filesystem::create_directories(dataFolder);
    host.dataFolderLock = Lock(dataFolder);
    // Made absolute so that a later change of working directory does not move it.
    host.device->dataFolder = std::filesystem::absolute(dataFolder);
    host.device->assetFolder = FindAssetFolder();
    host.preferences = std::make_unique<Preferences>(OpenSqliteStorage(dataFolder / "preferences.db"));
    host.http = CreateCurlHttp();
    host.outside = outside ? outside(*host.device, *host.http) : CreateStandIns(*host.device, *host.http);
}

}  // namespace Platform
