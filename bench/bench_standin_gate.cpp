// The services stand-in under a full machine: every local client shares 127.0.0.1, so a burst of players
// arrives beside clients that trickle request heads. Target: 300 honest requests at once beside 300
// trickling connections, on each port, all answered within 2 s.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "services/standin/ServicesStandIn.h"

namespace {

using Clock = std::chrono::steady_clock;
using services::standin::ServicesStandIn;

constexpr int kHonest = 300, kTrickling = 300;
// Burst is given a longer limit than this, so a late reply is still timed and the target is
// checked once all rounds are over.
constexpr auto kTarget = std::chrono::milliseconds(2000);

// Reads the digits after the last colon: a URL ending in ":8080" gives 8080, and a path after the
// port would be ignored because stoi stops at the first non-digit. A URL without a port makes stoi
// throw.
int PortOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// A non-blocking connection to 127.0.0.1:`port` on its way; -1 when no socket.
int Connect(int port) {
    // Non-blocking, so connect returns at once with EINPROGRESS and hundreds of connections can be
    // opened together; the poll in Burst later shows when each one is ready to send.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One client's progress: it sends while `sent` is short of the request's size, then reads until
// the server closes. `took` is set only when the reading ends.
struct Honest {
    int fd = -1;
    std::string request, reply;
    std::size_t sent = 0;
    bool done = false;
    Clock::duration took{};
};

/// Sends every request at once and waits for the ends of their replies; the slowest time, and how many
/// got a whole "HTTP/1.1 2xx" reply before `limit`.
std::pair<Clock::duration, int> Burst(std::vector<Honest>& all, Clock::duration limit) {
    const auto start = Clock::now();
    std::vector<pollfd> fds;
    for (;;) {
        fds.clear();
        // Runs parallel to `fds`. Finished clients are left out of both, so with client 0 done,
        // fds[0] belongs to client 1 and only this list tells whose it is.
        std::vector<Honest*> owners;
        for (auto& h : all) {
            if (h.done || h.fd < 0) continue;
            fds.push_back({h.fd, static_cast<short>(h.sent < h.request.size() ? POLLOUT : POLLIN), 0});
            owners.push_back(&h);
        }
        // Worked out anew each pass, so all the polls together stay within the limit. The
        // millisecond added to the timeout makes up for rounding down; otherwise a remainder of
        // 0.4 ms would poll with 0 and spin.
        const auto left = limit - (Clock::now() - start);
        if (fds.empty() || left <= Clock::duration::zero()) break;
        ::poll(fds.data(), fds.size(),
               static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count()) + 1);
        for (std::size_t i = 0; i < fds.size(); ++i) {
            Honest& h = *owners[i];
            if (!fds[i].revents) continue;
            if (h.sent < h.request.size()) {
                const ssize_t n =
                    ::send(h.fd, h.request.data() + h.sent, h.request.size() - h.sent, MSG_NOSIGNAL);
                if (n > 0) h.sent += static_cast<std::size_t>(n);
                // A failed connection ends here with an empty reply, which the count below takes
                // as unanswered.
                if (n < 0 && errno != EAGAIN && errno != EINPROGRESS) h.done = true;
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::recv(h.fd, buffer, sizeof buffer, 0);
            if (n > 0) {
                h.reply.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EAGAIN) {
                // The end of the stream marks the end of the reply, which is why the requests ask
                // for "Connection: close"; no Content-Length is read.
                h.done = true;
                h.took = Clock::now() - start;
            }
        }
    }
    Clock::duration slowest{};
    int answered = 0;
    for (auto& h : all) {
        if (h.done && h.reply.rfind("HTTP/1.1 2", 0) == 0) {
            ++answered;
            slowest = std::max(slowest, h.took);
        } else {
            // An unanswered request counts as having taken the whole limit, so a failure can't
            // make the slowest time look better.
            slowest = std::max(slowest, limit);
        }
        ::close(h.fd);
    }
    return {slowest, answered};
}

void BM_HonestBurstBesideTricklingClients(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("hovren-bench-standin-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        ServicesStandIn::Options options;
        options.dataDir = dir.string();
        // Port 0 leaves the choice of a free port to the system; the ports in use are read back
        // from the URLs below.
        options.backendPort = 0;
        options.webPort = 0;
        ServicesStandIn standIn(options);
        const int ports[] = {PortOf(standIn.backendUrl()), PortOf(standIn.webUrl())};
        // In the order of `ports`: the first request goes to the backend port, the second to the
        // web port.
        const std::string requests[] = {
            "GET /v1/app/" + standIn.appId() + "/timer/current_time?secret_key=" + standIn.secretKey() +
                " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: application/json\r\nConnection: close\r\n\r\n",
            "GET /cdn/kv_internet_check_config.json HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: "
            "close\r\n\r\n"};
        double slowestMs = 0;
        // Starts at the best possible result, as does the trickling count of 600 for two ports,
        // and each round can only lower it.
        int fewest = kHonest;
        std::size_t tricklingCount = kTrickling * 2;
        for (auto _ : state) {
            // Fresh trickling clients each round, well inside their deadline: a byte of an endless head
            // every 100 ms on each connection.
            state.PauseTiming();
            std::vector<int> trickling;
            for (const int port : ports)
                for (int i = 0; i < kTrickling; ++i)
                    if (const int fd = Connect(port); fd >= 0) trickling.push_back(fd);
            tricklingCount = std::min(tricklingCount, trickling.size());
            std::atomic<bool> stop{false};
            std::thread trickle([&] {
                // Has no blank line, and sending it over and over never makes one, so the head
                // never ends. Its 40 bytes take about 4 s to go round at one byte per 100 ms.
                const std::string head = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
                for (std::size_t at = 0; !stop; ++at) {
                    for (const int fd : trickling) ::send(fd, &head[at % head.size()], 1, MSG_NOSIGNAL);
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
            // Lets about three bytes go out on each trickling connection before the clock runs
            // again.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            state.ResumeTiming();
            // The ports are tested one after the other, while the trickling goes on at both.
            for (int p = 0; p < 2; ++p) {
                std::vector<Honest> burst(kHonest);
                for (auto& h : burst) {
                    h.fd = Connect(ports[p]);
                    h.request = requests[p];
                }
                const auto [slowest, answered] = Burst(burst, std::chrono::seconds(10));
                slowestMs = std::max(slowestMs, std::chrono::duration<double, std::milli>(slowest).count());
                fewest = std::min(fewest, answered);
            }
            state.PauseTiming();
            // The thread has to be joined before the sockets are closed, or it could still write
            // to a closed descriptor or one whose number was reused.
            stop = true;
            trickle.join();
            for (const int fd : trickling) ::close(fd);
            state.ResumeTiming();
        }
        state.counters["slowest_ms"] = slowestMs;
        state.counters["answered"] = fewest;
        state.counters["trickling"] = static_cast<double>(tricklingCount);
        if (fewest < kHonest || slowestMs > std::chrono::duration<double, std::milli>(kTarget).count())
            state.SkipWithError("an honest request was not answered within 2 s");
    }
    std::filesystem::remove_all(dir);
}
// Real time, because the time spent waiting in poll would hardly show in this thread's CPU time.
BENCHMARK(BM_HonestBurstBesideTricklingClients)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
