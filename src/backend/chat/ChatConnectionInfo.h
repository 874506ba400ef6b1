#pragma once
#include <optional>
#include <string>
#include <vector>

namespace Kestrune {

/// What a granted chat join names: the server, the IRC credentials and the channels to join.
struct ChatConnectionInfo {
    std::optional<std::string> server_addr;
    std::optional<std::string> username;
    std::optional<std::string> password;
    std::optional<std::string> nick;
    std::vector<std::string> channels;  ///< in reply order, repeats kept
};

}  // namespace Kestrune
