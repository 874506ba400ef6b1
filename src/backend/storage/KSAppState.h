#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Kestrune {

class KSUser;

/// One stored entry: its key, its value as the JSON reader gives it, the server's modification text.
struct KSAppStateEntry {
    std::optional<std::string> key;
    nlohmann::json value;                      ///< null when the reply has none
    std::optional<std::string> last_modified;  ///< not interpreted

    /// ReplyMemberError when the element is no object, or its "key" or "last_modified" is not text.
    static KSAppStateEntry Read(const nlohmann::json& element);
};

/// The entries of one version of a user's app state, in reply order.
struct KSAppState {
    std::shared_ptr<KSUser> owner;
    std::string version;
    std::vector<KSAppStateEntry> entries;
};

}  // namespace Kestrune
