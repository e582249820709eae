#include "support/Loopback.h"

#include "Engine/Core/Log.h"

#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

Loopback::Loopback(const std::string& body, int delaySeconds) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) {
        Engine::Fail("No pipe for the loopback server");
    }
    int port = 0;
    process = fork();
    if (process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        httplib::Server server;
        server.Get(".*", [&](const httplib::Request&, httplib::Response& response) {
            sleep(delaySeconds);
            response.set_content(body, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        _exit(write(channel[1], &port, sizeof port) > 0 && server.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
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
