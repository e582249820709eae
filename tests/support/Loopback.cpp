/*
 * Runs a small web server in a forked child process and tells the parent its port through a pipe.
 * The constructor returns only once the port is known, and the destructor kills the child and
 * collects it.
 */
#include "support/Loopback.h"

#include "Engine/Core/Log.h"

#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

Loopback::Loopback(const std::string& body, int delaySeconds)
    : Loopback([&](const std::string&) {
          sleep(delaySeconds);
          return body;
      }) {}

Loopback::Loopback(const std::function<std::string(const std::string&)>& reply) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) {
        Engine::Fail("No pipe for the loopback server");
    }
    int port = 0;
    process = fork();
    if (process == 0) {
        // The child is killed with its parent, so a crashed test leaves no server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        httplib::Server server;
        const auto serve = [&](const httplib::Request& request, httplib::Response& response) {
            response.set_content(reply(request.method + " " + request.target), "application/json");
        };
        server.Get(".*", serve).Post(".*", serve);
        port = server.bind_to_any_port("127.0.0.1");
        // _exit ends the child without running the exit handlers it inherited from the test
        // program.
        _exit(write(channel[1], &port, sizeof port) > 0 && server.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // With its own writing end closed, the parent's read returns 0 if the child dies early,
    // instead of blocking.
    close(channel[1]);
    const bool isUp = process > 0 && read(channel[0], &port, sizeof port) > 0;
    close(channel[0]);
    if (!isUp) {
        Engine::Fail("The loopback server did not start");
    }
    url = fmt::format("http://127.0.0.1:{}/", port);
}

Loopback::~Loopback() {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}
