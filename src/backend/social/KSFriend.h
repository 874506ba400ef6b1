#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/foundations/OrderedMap.h"

namespace engine {
class Texture2D;
}

namespace Kestrune {

class KSUser;

enum class KSFriendStatus { REGISTERED = 0, UNREGISTERED = 1 };

/// One friend of a user's social graph, registered with the backend or not.
struct KSFriend {
    std::string mode;
    std::optional<std::string> id;
    KSFriendStatus status = KSFriendStatus::UNREGISTERED;
    /// "picture_url" and every other member not read into a field; absent for a null value.
    OrderedMap<std::string, std::optional<std::string>> attrs;
    std::shared_ptr<KSUser> user;  ///< only when the reply gave the friend's attributes
    std::shared_ptr<engine::Texture2D> picture;
};

}  // namespace Kestrune
