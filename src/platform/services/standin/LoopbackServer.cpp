#include "services/standin/LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/HttpClient.h"

namespace services::standin {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxHead = 64u << 10;      // the library refuses longer heads itself
constexpr std::size_t kMaxPending = 256u << 10;  // buffered a direction before its reader is waited for
// Buffered by all connections together before the gate reads more of any client (and more of a reply whose
// client has not taken the last bytes): a full gate of large requests stays within a bounded memory.
constexpr std::size_t kMaxBuffered = 64u << 20;
// Each connection costs three descriptors (the client's, the gate's to the library, the library's); some are
// kept for the rest of the process.
constexpr std::size_t kFilesPerLink = 3, kFilesKept = 128, kMostLinks = 4096;

std::size_t LinksTheFilesAllow() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return kMostLinks;
    const auto usable =
        files.rlim_cur > kFilesKept + 64 * kFilesPerLink ? files.rlim_cur - kFilesKept : 64 * kFilesPerLink;
    return std::min<std::size_t>(kMostLinks, usable / kFilesPerLink);
}

void NonBlocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
}

/// One client connection and the connection to the library's listener that carries its requests.
struct Link {
    enum class Phase { Idle, Head, Body, Stream };
    int client = -1, inner = -1;
    std::string head, toInner, toClient;
    Phase phase = Phase::Idle;
    std::size_t bodyLeft = 0;
    Clock::time_point deadline;
    Clock::time_point waiting;  ///< since when its unfinished head (or its first byte) is waited for
    Clock::time_point taken;    ///< when the client last took bytes of its reply, or had none waiting
    bool clientDone = false, innerDone = false, closed = false;
};

/// The body length a request head announces; none for a chunked or unreadable one (passed on as a stream).
std::optional<std::size_t> BodyLength(const std::string& head) {
    std::string lower(head.size(), '\0');
    std::transform(head.begin(), head.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("\r\ntransfer-encoding:") != std::string::npos) return std::nullopt;
    const auto at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos) return 0;
    std::size_t i = at + 17, length = 0;
    while (i < lower.size() && lower[i] == ' ') ++i;
    const std::size_t digits = i;
    for (; i < lower.size() && std::isdigit(static_cast<unsigned char>(lower[i])); ++i) {
        if (length > (std::size_t{1} << 40)) return std::nullopt;
        length = length * 10 + static_cast<std::size_t>(lower[i] - '0');
    }
    if (i == digits) return std::nullopt;
    return length;
}

/// Whether the link runs against its deadline: a request on its way in, or a connection that sent nothing.
bool Timed(const Link& link) {
    return link.phase != Link::Phase::Idle || (link.inner < 0 && !link.innerDone);
}

/// Whether the link may make room for a new connection: it holds no request with the library, only a head
/// (or nothing yet) on its way in.
bool Evictable(const Link& link) {
    return !link.closed && (link.phase == Link::Phase::Head ||
                            (link.phase == Link::Phase::Idle && link.inner < 0 && !link.innerDone &&
                             link.toInner.empty() && link.toClient.empty()));
}

/// Takes the client's bytes into the link: a head is held until it is whole, a body passed on as it comes.
bool Feed(Link& link, std::string data, std::chrono::milliseconds deadline) {
    while (!data.empty()) {
        if (link.phase == Link::Phase::Idle) {
            link.phase = Link::Phase::Head;
            link.deadline = Clock::now() + deadline;
            link.waiting = Clock::now();
        }
        if (link.phase == Link::Phase::Head) {
            link.head += data;
            data.clear();
            const auto end = link.head.find("\r\n\r\n");
            if (end == std::string::npos) return link.head.size() <= kMaxHead;
            data = link.head.substr(end + 4);
            link.head.resize(end + 4);
            const auto length = BodyLength(link.head);
            link.toInner += link.head;
            link.head.clear();
            link.phase = !length ? Link::Phase::Stream : *length ? Link::Phase::Body : Link::Phase::Idle;
            link.bodyLeft = length.value_or(0);
        } else if (link.phase == Link::Phase::Body) {
            const std::size_t n = std::min(link.bodyLeft, data.size());
            link.toInner.append(data, 0, n);
            data.erase(0, n);
            link.bodyLeft -= n;
            if (link.bodyLeft == 0) link.phase = Link::Phase::Idle;
        } else {
            link.toInner += data;
            data.clear();
        }
    }
    return true;
}

/// Sends what it can of `pending` without waiting; false when the peer is gone.
bool Flush(int fd, std::string& pending) {
    while (!pending.empty()) {
        const ssize_t n = ::send(fd, pending.data(), pending.size(), MSG_NOSIGNAL);
        if (n > 0) {
            pending.erase(0, static_cast<std::size_t>(n));
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return true;
        } else {
            return false;
        }
    }
    return true;
}

/// Reads what is there; false at the end of the stream or on an error.
bool Drain(int fd, std::string& into) {
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
            if (into.size() >= kMaxPending) return true;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            return true;
        } else {
            return false;
        }
    }
}

/// Sends what the client takes of its reply; false when it is gone.
bool FlushToClient(Link& link) {
    const std::size_t before = link.toClient.size();
    const bool open = Flush(link.client, link.toClient);
    if (link.toClient.size() < before) link.taken = Clock::now();
    return open;
}

int ConnectInner(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<std::uint16_t>(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    NonBlocking(fd);
    return fd;
}

}  // namespace

LoopbackServer::LoopbackServer() {
    // The library's default shares the port with any other process that asks for it (SO_REUSEPORT): two
    // stand-ins would split one port's requests between them. Only a closed listener's port is reused.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // A stop waits for the connections that clients keep open between requests to go idle for this long.
    set_keep_alive_timeout(1);
    // A worker waits this long for a stalled peer's read or write: the gate passes on only whole heads, and
    // takes replies as they come.
    set_read_timeout(5, 0);
    set_write_timeout(5, 0);
    // A reply's head and body go out as two writes: on a kept connection the second would wait for the
    // client's delayed acknowledgement of the first.
    set_tcp_nodelay(true);
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

void LoopbackServer::Start() {
    if (!Start(0)) throw std::runtime_error("loopback server: no free port on 127.0.0.1");
}

bool LoopbackServer::Start(int port) {
    const int gate = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (gate < 0) return false;
    int yes = 1;
    ::setsockopt(gate, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<std::uint16_t>(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof at;
    // Players start at once: the kernel queues as many connections as it allows until the gate takes them.
    if (::bind(gate, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(gate, SOMAXCONN) != 0 ||
        ::getsockname(gate, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
        ::close(gate);
        return false;
    }
    m_innerPort = bind_to_any_port("127.0.0.1");
    if (m_innerPort <= 0 || ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(gate);
        return false;
    }
    // The library listens with a short queue of its own; the gate connects to it a burst at a time, so it
    // is lengthened (listening again on a listening socket sets its queue).
    ::listen(svr_sock_, SOMAXCONN);
    if (m_maxLinks == 0) m_maxLinks = LinksTheFilesAllow();
    NonBlocking(gate);
    m_gateFd = gate;
    m_port = ntohs(at.sin_port);
    m_thread = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_gateThread = std::thread([this] { Gate(); });
    return true;
}

void LoopbackServer::Stop() {
    if (m_gateThread.joinable()) {
        const char stop = 1;
        [[maybe_unused]] const auto n = ::write(m_wake[1], &stop, 1);
        m_gateThread.join();
        ::close(m_wake[0]);
        ::close(m_wake[1]);
        ::close(m_gateFd);
        m_gateFd = m_wake[0] = m_wake[1] = -1;
    }
    if (!m_thread.joinable()) return;
    // This process's own client closes what it keeps open here, so the stop waits for none of it.
    HttpClient::CloseIdleConnections();
    stop();
    m_thread.join();
}

void LoopbackServer::Gate() {
    std::list<Link> links;
    auto close = [&](Link& link) {
        if (link.closed) return;
        link.closed = true;
        if (link.client >= 0) ::close(link.client);
        if (link.inner >= 0) ::close(link.inner);
    };
    // Room for one more connection: a free place, else the place of the connection whose unfinished head
    // has waited longest; none when every connection has a request with the library.
    auto room = [&](bool take) {
        std::size_t open = 0;
        Link* oldest = nullptr;
        for (auto& link : links) {
            if (link.closed) continue;
            ++open;
            if (Evictable(link) && (!oldest || link.waiting < oldest->waiting)) oldest = &link;
        }
        if (open < m_maxLinks) return true;
        if (!oldest) return false;
        if (take) close(*oldest);
        return true;
    };
    std::vector<pollfd> fds;
    std::vector<Link*> owners;  // the link of each entry after the first two; null for none
    for (;;) {
        fds.clear();
        owners.clear();
        fds.push_back({m_wake[0], POLLIN, 0});
        fds.push_back({m_gateFd, static_cast<short>(room(false) ? POLLIN : 0), 0});
        auto wait = std::chrono::milliseconds(1000);
        const auto now = Clock::now();
        std::size_t buffered = 0;
        for (const auto& link : links)
            buffered += link.head.size() + link.toInner.size() + link.toClient.size();
        const bool full = buffered >= kMaxBuffered;
        for (auto& link : links) {
            short clientEvents = 0, innerEvents = 0;
            if (!link.clientDone && link.toInner.size() < kMaxPending && !full) clientEvents |= POLLIN;
            if (!link.toClient.empty()) clientEvents |= POLLOUT;
            fds.push_back({link.client, clientEvents, 0});
            owners.push_back(&link);
            if (link.inner >= 0) {
                if (link.toClient.size() < kMaxPending && !(full && !link.toClient.empty()))
                    innerEvents |= POLLIN;
                if (!link.toInner.empty()) innerEvents |= POLLOUT;
                fds.push_back({link.inner, innerEvents, 0});
                owners.push_back(&link);
            }
            const auto until = [&](Clock::time_point at) {
                wait =
                    std::min(wait, std::max(std::chrono::milliseconds(0),
                                            std::chrono::duration_cast<std::chrono::milliseconds>(at - now)));
            };
            if (Timed(link)) until(link.deadline);
            if (!link.toClient.empty()) until(link.taken + m_deadline);
        }
        if (::poll(fds.data(), fds.size(), static_cast<int>(wait.count()) + 1) < 0 && errno != EINTR) break;
        if (fds[0].revents) break;
        if (fds[1].revents & POLLIN) {
            while (room(false)) {
                const int fd = ::accept4(m_gateFd, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd < 0) break;
                room(true);
                NonBlocking(fd);
                Link link;
                link.client = fd;
                link.deadline = Clock::now() + m_deadline;  // a connection that never sends a byte
                link.waiting = link.taken = Clock::now();
                links.push_back(std::move(link));
            }
        }
        for (std::size_t i = 2; i < fds.size(); ++i) {
            Link& link = *owners[i - 2];
            if (link.closed || !fds[i].revents) continue;
            const bool isClient = fds[i].fd == link.client;
            if (isClient) {
                if (fds[i].revents & POLLIN) {
                    std::string data;
                    const bool open = Drain(link.client, data);
                    if (!Feed(link, std::move(data), m_deadline)) {
                        close(link);
                        continue;
                    }
                    if (!open) link.clientDone = true;  // it may have only ended its sending side
                }
                if (fds[i].revents & (POLLHUP | POLLERR)) {
                    close(link);  // gone both ways: no one to answer
                    continue;
                }
                if ((fds[i].revents & POLLOUT) && !FlushToClient(link)) {
                    close(link);
                    continue;
                }
            } else {
                if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                    if (!Drain(link.inner, link.toClient)) {
                        link.innerDone = true;
                        ::close(link.inner);
                        link.inner = -1;
                    }
                }
                if (link.inner >= 0 && (fds[i].revents & POLLOUT) && !Flush(link.inner, link.toInner)) {
                    link.innerDone = true;
                    ::close(link.inner);
                    link.inner = -1;
                }
            }
        }
        const auto after = Clock::now();
        for (auto& link : links) {
            if (link.closed) continue;
            if (!link.toInner.empty() && link.inner < 0 && !link.innerDone) {
                link.inner = ConnectInner(m_innerPort);
                if (link.inner < 0) {
                    close(link);
                    continue;
                }
            }
            if (link.inner >= 0 && !link.toInner.empty() && !Flush(link.inner, link.toInner)) {
                link.innerDone = true;
                ::close(link.inner);
                link.inner = -1;
            }
            if (!link.toClient.empty() && !FlushToClient(link)) {
                close(link);
                continue;
            }
            if (link.toClient.empty()) {
                link.taken = after;
            } else if (after >= link.taken + m_deadline) {
                close(link);  // a client that does not take its reply holds no bytes here for long
                continue;
            }
            if (Timed(link) && after >= link.deadline) {
                // Not whole in time: a head never passed on gets the timeout's status, a body is cut off.
                if (link.phase == Link::Phase::Head && link.toClient.empty()) {
                    std::string reply =
                        "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
                    Flush(link.client, reply);
                }
                close(link);
                continue;
            }
            // The library closed its side (the connection's end or an idle one): the client's goes with it
            // once the reply is out.
            if (link.innerDone && link.toClient.empty()) {
                close(link);
                continue;
            }
            if (link.clientDone) {
                if (link.inner < 0 && link.toClient.empty()) {
                    close(link);
                } else if (link.inner >= 0 && link.toInner.empty()) {
                    ::shutdown(link.inner, SHUT_WR);
                }
            }
        }
        links.remove_if([](const Link& link) { return link.closed; });
    }
    for (auto& link : links) close(link);
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

}  // namespace services::standin
