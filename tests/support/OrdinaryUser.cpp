/*
 * Drops root in a forked child so that file permissions bind the code under test, since root
 * passes over them. The test process keeps its own rights, waits for the child, and turns its exit
 * status into one expectation.
 */
#include "support/OrdinaryUser.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace {
/// The user that owns nothing.
constexpr uid_t Nobody = 65534;
}  // namespace

void BecomeAnOrdinaryUser(const std::filesystem::path& folder) {
    if (geteuid() != 0) {
        return;
    }
    bool isGiven = lchown(folder.c_str(), Nobody, Nobody) == 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        isGiven = isGiven && lchown(entry.path().c_str(), Nobody, Nobody) == 0;
    }
    // The groups go first and the user id last, because after `setuid` the process has no right to
    // change the others. The folder is given away before that for the same reason.
    if (!isGiven || setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) {
        throw std::runtime_error("cannot take an ordinary user's rights");
    }
}

void AsAPlayer(const std::filesystem::path& folder, const std::function<void()>& play) {
    const auto failures = [] {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    };
    const int failuresBefore = failures();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            BecomeAnOrdinaryUser(folder);
            play();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << failure.what();
        }
        std::fflush(nullptr);
        _exit(failures() > failuresBefore ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "see above";
}
