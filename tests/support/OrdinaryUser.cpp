#include "support/OrdinaryUser.h"

#include <grp.h>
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
    if (!isGiven || setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0) {
        throw std::runtime_error("cannot take an ordinary user's rights");
    }
}
