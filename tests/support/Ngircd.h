/*
 * Starts an IRC server as a child process: it picks a port, writes the configuration, forks and
 * executes the program, then waits until a connection succeeds. The destructor ends the process
 * before the temporary folder goes.
 */
#pragma once
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace testsupport {

/// A real IRC server on 127.0.0.1 with a throw-away configuration, stopped with the object.
class Ngircd {
public:
    static constexpr const char* kPath = "/usr/sbin/ngircd";

    // The configuration stream is closed at the end of its statement, so the file is complete
    // before the child starts.
    explicit Ngircd(const std::string& password) : port(FreePort()) {
        const auto config = dir.path() / "ngircd.conf";
        std::ofstream(config)
            << "[Global]\nName = irc.hovren.test\nInfo = test\nListen = 127.0.0.1\nPorts = " << port
            << "\nPidFile = " << (dir.path() / "ngircd.pid").string() << "\nPassword = " << password
            << "\nMotdPhrase = test\n[Limits]\nMaxNickLength = 30\n[Options]\nPAM = no\nIdent = "
               "no\nDNS = no\n";
        // The -n option keeps the server in the foreground, so this id is the server's own and can
        // be signalled later. If the program cannot be executed, the child leaves with 127.
        m_pid = ::fork();
        if (m_pid == 0) {
            int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execl(kPath, kPath, "-n", "-f", config.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Up to 500 tries 10 ms apart, about five seconds; the constructor then returns either
        // way, and running() tells whether the server answers.
        for (int i = 0; i < 500 && !Accepts(port); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the server's start-up
    }
    ~Ngircd() {
        // A failed fork leaves -1, and kill with -1 would signal every process it may reach.
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    Ngircd(const Ngircd&) = delete;
    Ngircd& operator=(const Ngircd&) = delete;

    std::string address() const { return "127.0.0.1:" + std::to_string(port); }
    bool running() const { return Accepts(port); }

    testsupport::TempDir dir{"ngircd"};
    int port;

private:
    static int FreePort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        // The port stays 0, which lets the system choose a free one; getsockname then reads it
        // back.
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }
    static bool Accepts(int port) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<unsigned short>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return ok;
    }
    pid_t m_pid = -1;
};

}  // namespace testsupport
