/*
 * Forks, runs the work in the child, and brings its text back through a pipe, with the exit status
 * telling success from failure.
 */
#include "Driver/Isolated.h"

#include "Engine/Assets/Files.h"
#include "Engine/Core/Log.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Drive {

std::string Isolated(const std::function<std::string()>& work) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) {
        Engine::Fail("cannot open a pipe");
    }
    // Output still buffered would be copied into the child, which could print it again.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::string answer;
        bool failed = false;
        try {
            answer = work();
        } catch (const std::exception& failure) {
            answer = failure.what();
            failed = true;
        }
        // Leaves without running the destructors and exit handlers copied from the parent.
        _exit(write(channel[1], answer.data(), answer.size()) < 0 || failed);
    }
    // The parent has to close its own writing end, or the read below would never see the end of
    // the data.
    close(channel[1]);
    std::string answer;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(channel[0], buffer.data(), buffer.size())) > 0;) {
        answer.append(buffer.data(), count);
    }
    close(channel[0]);
    int status = 1;
    waitpid(child, &status, 0);
    if (status != 0) {
        Engine::Fail("{}", answer.empty() ? "the game crashed" : answer);
    }
    return answer;
}

}  // namespace Drive
