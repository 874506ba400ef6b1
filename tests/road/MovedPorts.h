#pragma once
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace roadtest {

/// A port on 127.0.0.1 that stays this process's until it exits. The port stays bound (not listening) by a
/// socket that shares it only with a later bind that also asks to reuse the address, as every server of the
/// tests does: a port given back at once would be free for anyone until the test's own server binds it, and
/// with every test executable running, another process's outgoing connection or free-port request can take
/// it in between. The kernel hands a bound port to no outgoing connection and to no other request for a
/// free port. The socket is not passed on to the games the tests start.
inline int FreePort() {
    const int sock = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return 0;
    const int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof addr;
    if (bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
        close(sock);
        return 0;
    }
    return ntohs(addr.sin_port);
}

/// A copy of the content in `dir`/assets with the shipped loopback services moved to these ports, so that
/// a run meets only the servers its own test starts there (and none on a busy default port).
inline std::filesystem::path MovedAssets(const std::filesystem::path& dir, int backendPort, int webPort) {
    namespace fs = std::filesystem;
    const fs::path assets = dir / "assets";
    fs::copy(HOVREN_ASSETS_DIR, assets, fs::copy_options::recursive);
    for (const char* file :
         {"Resources/Backend/KSConfiguration.json", "Resources/Online/KV_ServerLayer.json",
          "Resources/ZivorivEvedaData/kv_plugins_config_info/kv_game_info.json",
          "Resources/ZivorivEvedaData/game_variable_api_files/cdn_files/kv_internet_check_config.json",
          "Resources/Prefabs/Menu/LegalInfoPopUp.json"}) {
        std::ifstream in(assets / file, std::ios::binary);
        std::stringstream read;
        read << in.rdbuf();
        std::string text = read.str();
        in.close();
        for (const auto& [from, to] : {std::pair<std::string, int>{"127.0.0.1:8480", backendPort},
                                       std::pair<std::string, int>{"127.0.0.1:8080", webPort}}) {
            const std::string by = "127.0.0.1:" + std::to_string(to);
            for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + by.size()))
                text.replace(at, from.size(), by);
        }
        std::ofstream(assets / file, std::ios::trunc) << text;
    }
    return assets;
}

}  // namespace roadtest
