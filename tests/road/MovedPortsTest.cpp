#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include "road/MovedPorts.h"
#include "services/standin/LoopbackServer.h"

namespace {

/// Binds a socket to 127.0.0.1:`port` (0: any free port) as another process would; the bound port, or -1
/// with errno set when the bind is refused.
int BindLikeAnotherProcess(int port, bool reuseAddress) {
    const int sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return -1;
    const int yes = 1;
    if (reuseAddress) setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    int bound = -1;
    if (bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &size) == 0)
        bound = ntohs(addr.sin_port);
    const int error = errno;
    close(sock);
    errno = error;
    return bound;
}

// A port handed to a test stays its own until its server listens there: another process can take it
// neither by a plain bind nor through a request for any free port (as an outgoing connection's port is
// chosen), while the tests' servers, which reuse addresses, listen on it and answer; after the server stops
// the port is still held.
TEST(FreePort, HoldsThePortForTheTestsOwnServer) {
    const int port = roadtest::FreePort();
    ASSERT_GT(port, 0);
    errno = 0;
    EXPECT_EQ(BindLikeAnotherProcess(port, false), -1);
    EXPECT_EQ(errno, EADDRINUSE);
    std::set<int> others;
    for (int i = 0; i < 200; ++i) others.insert(BindLikeAnotherProcess(0, i % 2 == 0));
    EXPECT_EQ(others.count(port), 0u) << "a request for any free port got the held one";
    std::set<int> handed{port};
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(handed.insert(roadtest::FreePort()).second) << "handed out twice";

    services::standin::LoopbackServer server;
    server.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("pong", "text/plain");
    });
    ASSERT_TRUE(server.Start(port));
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const auto reply = client.Get("/ping");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "pong");
    server.Stop();
    EXPECT_EQ(BindLikeAnotherProcess(port, false), -1) << "still held after the server stopped";
}

}  // namespace
