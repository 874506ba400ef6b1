// hovren-services: the game's online services (backend and web services) as a stand-in on loopback, with
// its state in a data folder, until it is interrupted or terminated.
#include <pthread.h>
#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "services/standin/ServicesStandIn.h"

int main(int argc, char** argv) {
    CLI::App app{"hovren-services: the game's backend and web services on 127.0.0.1, state kept in a folder"};
    services::standin::ServicesStandIn::Options options;
    options.dataDir = services::standin::ServicesStandIn::DefaultDataFolder("hovren-services");
    options.echo = true;
    app.add_option("--data-dir", options.dataDir,
                   "Folder of the services' database, credentials and request log (default "
                   "$XDG_DATA_HOME/hovren-services)");
    app.add_option("--backend-port", options.backendPort,
                   "Port of the backend on 127.0.0.1 (default: the shipped configuration's; 0: a free one)")
        ->check(CLI::Range(0, 65535));
    app.add_option(
           "--web-port", options.webPort,
           "Port of the web services on 127.0.0.1 (default: the shipped configuration's; 0: a free one)")
        ->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    // The signals are taken before any server thread starts, so every thread leaves them to sigwait.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    // Crash tests: with HOVREN_SERVICES_KILL_AT_REQUEST=N the process is killed once the N-th backend
    // request's changes are saved, before its reply goes out.
    if (const char* at = std::getenv("HOVREN_SERVICES_KILL_AT_REQUEST"); at && std::atol(at) > 0)
        options.saved = [left = std::atol(at)]() mutable {
            if (--left == 0) raise(SIGKILL);
        };
    try {
        services::standin::ServicesStandIn standIn(options);
        int signal = 0;
        sigwait(&stop, &signal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hovren-services: %s\n", e.what());
        return 1;
    }
    return 0;
}
