/*
 * Puts the SQLite-backed preference store through the ways a save can go wrong: a killed process,
 * a write cut off by a size limit, damaged bytes, a read-only file, a file lost or replaced during
 * the run, and a second game on the same folder. The store tests change values through one store,
 * close it and open another on the same path, so that what they check has come from disk.
 * PlayFrame and ExpectWholeFrames share one rule: purse is minus till, and the receipt belongs to
 * the same frame as both.
 */
#include "Engine/Assets/Files.h"
#include "Platform/Headless/HeadlessHost.h"
#include "Platform/Sqlite/SqliteStorage.h"
#include "support/OrdinaryUser.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

namespace {

// Inside the tests the plain name Preferences means this fixture, so the store has to be written
// as Platform::Preferences.
class Preferences : public testing::Test {
protected:
    // Each call opens a separate store on the same file. Used as a temporary, the store closes at
    // the end of the full expression, before the next statement opens the file again.
    Platform::Preferences Open() const {
        return Platform::Preferences(Platform::OpenSqliteStorage(folder.Path() / "preferences.db"));
    }

    /// A frame moves one coin from the purse to the till, with a large text between the two writes.
    static void PlayFrame(Platform::Preferences& store) {
        // The new frame is built from the stored till. From an empty store paid is 1, so purse
        // becomes -1, the receipt 20000 times 'b' and till 1. A commit that kept only some of
        // these writes would break the match that ExpectWholeFrames looks for.
        const int paid = store.GetInt("till") + 1;
        store.SetInt("purse", -paid);
        store.SetString("receipt", std::string(20000, static_cast<char>('a' + paid % 26)));
        store.SetInt("till", paid);
    }
    static void ExpectWholeFrames(const Platform::Preferences& store) {
        const int paid = store.GetInt("till");
        EXPECT_EQ(store.GetInt("purse"), -paid);
        // With till at 0 no frame has been stored, and the receipt must be empty. Comparing inside
        // EXPECT_TRUE keeps 20000 characters out of the failure message.
        EXPECT_TRUE(store.GetString("receipt") ==
                    std::string(paid > 0 ? 20000 : 0, static_cast<char>('a' + paid % 26)));
    }

    TempFolder folder;
};

TEST_F(Preferences, KilledAtAnyMomentItReopensWithWholeFrames) {
    // On a busy machine it takes more rounds, and longer ones, before any frame is stored.
    for (int round = 0; round < 25 || Open().GetInt("till") == 0; ++round) {
        // No store is open in the parent at this point, which matters because a SQLite connection
        // must not be carried across a fork. The child opens its own and commits a frame per turn
        // until it is killed.
        const pid_t child = fork();
        if (child == 0) {
            for (Platform::Preferences store = Open();; store.Commit()) {
                PlayFrame(store);
            }
        }
        // The wait grows with the square of the round, from 0 through 17.3 ms in round 10 to about
        // 0.1 s in round 24, so the kill lands at different stages of opening and committing.
        std::this_thread::sleep_for(std::chrono::microseconds(round * round * 173));
        kill(child, SIGKILL);
        // Waiting for the child makes sure that it has ended and its file locks are released
        // before the file is opened again.
        waitpid(child, nullptr, 0);
        ExpectWholeFrames(Open());
    }
}

TEST_F(Preferences, AWriteThatFailsPartWayStoresNothingAndIsTriedAgain) {
    // By default a write past the file size limit kills the process with SIGXFSZ. With the signal
    // ignored, the write fails with an error that the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto limitFiles = [](rlim_t bytes) {
        // Only the soft limit is lowered. The hard limit stays unlimited, so the soft one can be
        // raised again without privileges.
        const rlimit limit{bytes, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // Counts the frames expected on disk. Room runs through 0, 3000, 6000 and so on to 18000, less
    // than the 20000 characters of a receipt, so the commit has to fail in each round.
    int stored = 0;
    for (rlim_t room = 0; room < 20000; room += 3000) {
        // True for 0, 6000, 12000 and 18000, false for 3000, 9000 and 15000, so rounds that retry
        // alternate with rounds that give up, and stored ends at 4.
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
            // The limit holds for each file that the process writes, so it is lifted before an
            // expectation can print anything.
            limitFiles(RLIM_INFINITY);
            EXPECT_TRUE(failed);
            // A recovering round stores the same frame with Flush, without setting its values
            // again. In the other rounds the frame must be gone with the store, and the next round
            // builds on the last stored till.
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
    Platform::Preferences store = Open();
    // The store that replaces the rubbish starts empty. TakeSetAside reports the event and clears
    // it, so the second call returns false.
    EXPECT_FALSE(store.HasKey("till"));
    EXPECT_TRUE(store.TakeSetAside());
    EXPECT_FALSE(store.TakeSetAside()) << "told once";
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "preferences.db.unreadable-1"), rubbish.size());
}

/// Each damage to a database of many pages either leaves every key readable or has the whole file set aside, and
/// the store that opens goes on storing. A changed byte inside a value is for the reader of that value to find.
TEST_F(Preferences, ADamagedDatabaseIsReadWholeOrSetAsideAndTold) {
    std::map<std::string, std::string> stored;
    {
        Platform::Preferences store = Open();
        // The values run from 700 to 2883 characters, about 107,000 in all. That fills some 26
        // pages of 4096 bytes, enough for the damages below, which reach into the eleventh page.
        for (int key = 0; key < 60; ++key) {
            stored[fmt::format("record{}", key)] = std::string(700 + key * 37, static_cast<char>('A' + key % 26));
            store.SetString(fmt::format("record{}", key), stored[fmt::format("record{}", key)]);
        }
        store.Flush();
    }
    const std::filesystem::path file = folder.Path() / "preferences.db";
    const std::string intact = Engine::ReadFile(file);
    constexpr std::size_t Page = 4096;
    ASSERT_GT(intact.size(), 20 * Page);

    using Damage = std::function<std::string(std::string)>;
    // XOR with a value other than zero changes the byte whatever it was. Each damage takes its
    // bytes by value, so intact stays as it is for the next case.
    const auto flip = [](std::size_t at) {
        return [at](std::string bytes) {
            bytes.at(at) = static_cast<char>(bytes.at(at) ^ 0x5a);
            return bytes;
        };
    };
    const auto cut = [](std::size_t length) { return [length](std::string bytes) { return bytes.substr(0, length); }; };
    const auto zero = [](std::size_t from, std::size_t count) {
        return [=](std::string bytes) {
            // The count is clipped to the end of the bytes. The start must lie within them,
            // because the unsigned subtraction would wrap otherwise.
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), std::min(count, bytes.size() - from), '\0');
            return bytes;
        };
    };
    std::vector<std::pair<std::string, Damage>> damages;
    for (const std::size_t at : {0, 15, 16, 17, 18, 19, 21, 28, 40, 44, 52, 56, 96}) {
        damages.emplace_back(fmt::format("header byte {}", at), flip(at));
    }
    for (std::size_t page = 0; page < 8; ++page) {
        // Page 1 begins with the 100-byte database header, so its own page header starts at 100;
        // the page at index 2 has it at 8192. The type is the first byte of that header, and
        // offset 4 is the low byte of the two-byte cell count.
        const std::size_t header = page * Page + (page == 0 ? 100 : 0);
        damages.emplace_back(fmt::format("page {} type", page + 1), flip(header));
        damages.emplace_back(fmt::format("page {} cell count", page + 1), flip(header + 4));
    }
    for (const std::size_t length :
         {std::size_t{100}, Page, Page + 1, 5 * Page, intact.size() / 2, intact.size() - 1}) {
        damages.emplace_back(fmt::format("cut to {} bytes", length), cut(length));
    }
    damages.emplace_back("emptied", cut(0));
    damages.emplace_back("zeroed", zero(0, intact.size()));
    damages.emplace_back("first page zeroed", zero(0, Page));
    damages.emplace_back("a middle page zeroed", zero(10 * Page, Page));
    damages.emplace_back("random bytes", [](std::string bytes) {
        // The generator is made anew with a fixed seed at each call. The damage is applied twice,
        // once to write the file and once to compare the copy that was kept, and both must give
        // the same bytes.
        std::mt19937 random(7);
        std::ranges::generate(bytes, [&] { return static_cast<char>(random()); });
        return bytes;
    });

    int setAside = 0;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // An empty folder for each case lets the kept copy be expected under the number 1.
        std::filesystem::remove_all(folder.Path());
        folder.Write("preferences.db", damage(intact));
        {
            Platform::Preferences store = Open();
            if (store.TakeSetAside()) {
                ++setAside;
                EXPECT_FALSE(store.HasKey("record0"));
                EXPECT_EQ(Engine::ReadFile(folder.Path() / "preferences.db.unreadable-1"), damage(intact));
            } else {
                // A store that was not set aside must still have each key. One value may differ,
                // as a flipped byte can fall inside the text of a record.
                int changed = 0;
                for (const auto& [key, value] : stored) {
                    EXPECT_TRUE(store.HasKey(key)) << key;
                    changed += store.GetString(key) != value;
                }
                EXPECT_LE(changed, 1);
            }
            store.SetInt("after", 1);
            EXPECT_NO_THROW(store.Flush());
        }
        EXPECT_EQ(Open().GetInt("after"), 1);
    }
    // The number set aside is printed and not checked, since either outcome is accepted for each
    // damage.
    std::cout << setAside << " of " << damages.size() << " damaged databases were set aside\n";
}

TEST_F(Preferences, ADatabaseThatLostItsTableIsSetAsideAndANewOneIsNot) {
    {
        Platform::Preferences store = Open();
        store.SetInt("till", 3);
        store.Flush();
    }
    EXPECT_FALSE(Open().TakeSetAside());
    {
        // The table is dropped through SQLite itself, after the store has closed. The file stays a
        // valid database, so only the absence of the table can give it away.
        sqlite3* database = nullptr;
        sqlite3_open((folder.Path() / "preferences.db").c_str(), &database);
        sqlite3_exec(database, "DROP TABLE preferences", nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }
    Platform::Preferences store = Open();
    EXPECT_TRUE(store.TakeSetAside());
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.db.unreadable-1"));
}

/// A database that cannot be written is read, and each write is refused as one to a folder that cannot be written,
/// until the file can be written again; then everything that the run changed is stored.
TEST_F(Preferences, ADatabaseThatCannotBeWrittenIsReadAndStoresEverythingOnceItCanBe) {
    {
        Platform::Preferences store = Open();
        store.SetInt("till", 3);
        store.SetInt("purse", -3);
        store.Flush();
    }
    const std::filesystem::path file = folder.Path() / "preferences.db";
    using std::filesystem::perm_options;
    AsAPlayer(folder.Path(), [&] {
        std::filesystem::permissions(file, std::filesystem::perms::owner_write, perm_options::remove);
        {
            Platform::Preferences store = Open();
            EXPECT_EQ(store.GetInt("till"), 3);
            // The refused commits must not lose their changes: till becomes 4 before the first
            // failure and purse -4 before the second, and the one commit that succeeds has to
            // store both. Permission bits do not hold back root, so the refusals depend on the
            // user that runs this.
            store.SetInt("till", 4);
            EXPECT_THROW(store.Commit(), Platform::PreferenceWriteError);
            EXPECT_EQ(store.TakeFirstFailure(), Platform::WriteFailure::NotWritable);
            store.SetInt("purse", -4);
            EXPECT_THROW(store.Commit(), Platform::PreferenceWriteError);
            EXPECT_EQ(store.TakeFirstFailure(), std::nullopt) << "the first failure of a run only";
            std::filesystem::permissions(file, std::filesystem::perms::owner_write, perm_options::add);
            store.Commit();
        }
        const Platform::Preferences reopened = Open();
        EXPECT_EQ(std::pair(reopened.GetInt("till"), reopened.GetInt("purse")), std::pair(4, -4));
    });
}

/// The file may be deleted or replaced while the game runs. The next save opens the file at the path and stores
/// every value there, in place of what it held; where none can be opened, the save fails as any other does until
/// one can.
TEST_F(Preferences, ASaveFileLostWhileTheGameRunsIsOpenedAgainAndGivenEverything) {
    const std::filesystem::path file = folder.Path() / "preferences.db";
    // The content is written beside the database and renamed over it. The path then leads to a new
    // file while the open store still holds the old one, which writing in place would not bring
    // about.
    const auto replace = [&](const std::string& content) {
        folder.Write("other", content);
        std::filesystem::rename(folder.Path() / "other", file);
    };
    struct Loss {
        const char* name;
        std::function<void()> lose;
        // Whether the file found at the path is expected to be kept as unreadable-1 when the store
        // opens it again.
        bool isKeptAside = false;
        std::function<void()> mend = {};  ///< Until then no file can be opened at the path.
    };
    // The other database is readable and has the right table, so it is not kept aside, but its
    // stranger key and its till of 9 must give way to the values of the running store.
    const Loss losses[] = {
        {"the file deleted", [&] { std::filesystem::remove(file); }},
        {"the data folder deleted", [&] { std::filesystem::remove_all(folder.Path()); }},
        {"another database in its place",
         [&] {
             sqlite3* other = nullptr;
             sqlite3_open((folder.Path() / "other").c_str(), &other);
             sqlite3_exec(other,
                          "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); "
                          "INSERT INTO preferences VALUES('stranger', 1), ('till', 9)",
                          nullptr, nullptr, nullptr);
             sqlite3_close(other);
             std::filesystem::rename(folder.Path() / "other", file);
         }},
        {"rubbish in its place", [&] { replace(std::string(5000, 'x')); }, true},
        {"an empty file in its place", [&] { replace(""); }, true},
        {"a folder in its place",
         [&] {
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
         },
         false, [&] { std::filesystem::remove(file); }},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.name);
        std::filesystem::remove_all(folder.Path());
        {
            Platform::Preferences store = Open();
            // Each key shows something different. The receipt is unchanged since the flush, so
            // only a rewrite of everything can bring it back; gone was deleted before the loss and
            // must not return; till changes after the loss.
            store.SetInt("till", 1);
            store.SetString("receipt", "kept");
            store.SetInt("gone", 1);
            store.Flush();
            store.DeleteKey("gone");
            store.Commit();
            loss.lose();
            store.SetInt("till", 2);
            // While the folder stands at the path the commit has to throw. The next commit, by the
            // same store, must succeed without the value being set again.
            if (loss.mend) {
                EXPECT_THROW(store.Commit(), Platform::PreferenceWriteError);
                EXPECT_TRUE(store.TakeFirstFailure());
                loss.mend();
            }
            store.Commit();
        }
        const Platform::Preferences reopened = Open();
        EXPECT_EQ(reopened.GetInt("till"), 2);
        EXPECT_EQ(reopened.GetString("receipt"), "kept");
        EXPECT_FALSE(reopened.HasKey("gone") || reopened.HasKey("stranger"));
        EXPECT_EQ(std::filesystem::exists(folder.Path() / "preferences.db.unreadable-1"), loss.isKeptAside);
    }
}

TEST_F(Preferences, ASecondGameOnTheSameFolderIsRefused) {
    // The first host has to stay alive while the second is constructed, as it is the one that
    // occupies the folder.
    const Platform::HeadlessHost first({folder.Path()});
    EXPECT_THAT([&] { Platform::HeadlessHost second({folder.Path()}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
}

}  // namespace
