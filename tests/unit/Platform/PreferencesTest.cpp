#include "Platform/Headless/HeadlessHost.h"
#include "Platform/Sqlite/SqliteStorage.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace {

class Preferences : public testing::Test {
protected:
    Platform::Preferences Open() const {
        return Platform::Preferences(Platform::OpenSqliteStorage(folder.Path() / "preferences.db"));
    }

    /// A frame moves one coin from the purse to the till, with a large text between the two writes.
    static void PlayFrame(Platform::Preferences& store) {
        const int paid = store.GetInt("till") + 1;
        store.SetInt("purse", -paid);
        store.SetString("receipt", std::string(20000, static_cast<char>('a' + paid % 26)));
        store.SetInt("till", paid);
    }
    static void ExpectWholeFrames(const Platform::Preferences& store) {
        const int paid = store.GetInt("till");
        EXPECT_EQ(store.GetInt("purse"), -paid);
        EXPECT_TRUE(store.GetString("receipt") ==
                    std::string(paid > 0 ? 20000 : 0, static_cast<char>('a' + paid % 26)));
    }

    TempFolder folder;
};

TEST_F(Preferences, KilledAtAnyMomentItReopensWithWholeFrames) {
    // On a busy machine it takes more rounds, and longer ones, before any frame is stored.
    for (int round = 0; round < 25 || Open().GetInt("till") == 0; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            for (Platform::Preferences store = Open();; store.Commit()) {
                PlayFrame(store);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 173));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ExpectWholeFrames(Open());
    }
}

TEST_F(Preferences, AWriteThatFailsPartWayStoresNothingAndIsTriedAgain) {
    std::signal(SIGXFSZ, SIG_IGN);
    const auto limitFiles = [](rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    int stored = 0;
    for (rlim_t room = 0; room < 20000; room += 3000) {
        const bool recovers = room % 2000 == 0;
        {
            Platform::Preferences store = Open();
            PlayFrame(store);
            limitFiles(room);
            const bool failed = [&] {
                try {
                    store.Commit();
                } catch (const std::exception&) {
                    return true;
                }
                return false;
            }();
            limitFiles(RLIM_INFINITY);
            EXPECT_TRUE(failed);
            if (recovers) {
                store.Flush();
            }
        }
        stored += recovers;
        EXPECT_EQ(Open().GetInt("till"), stored);
        ExpectWholeFrames(Open());
    }
}

TEST_F(Preferences, AnUnreadableDatabaseIsKeptUnderAnotherName) {
    const std::string rubbish(5000, 'x');
    folder.Write("preferences.db", rubbish);
    EXPECT_FALSE(Open().HasKey("till"));
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "preferences.db.unreadable-1"), rubbish.size());
}

TEST_F(Preferences, ASecondGameOnTheSameFolderIsRefused) {
    const Platform::HeadlessHost first({folder.Path()});
    EXPECT_THAT([&] { Platform::HeadlessHost second({folder.Path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

}  // namespace
