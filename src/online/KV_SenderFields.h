#pragma once
#include <memory>
#include <string>

namespace Kestrune {
class KSUser;
}

namespace KV_Async {

/// The keys under which the friend and request lists file a sender's record.
struct KV_SenderFields {
    /// The collection key: the id, else first and last name joined by "_", else empty.
    static std::string CollectionKey(const std::string& id, const std::string& first,
                                     const std::string& last);
    /// The collection key of a request: its id, else the sender's first and last name attributes.
    static std::string SenderKey(const std::string& id, const std::shared_ptr<Kestrune::KSUser>& sender);
};

}  // namespace KV_Async
