/*
 * Builds the key for a sender from an id or, failing that, from names taken directly or out of a
 * user's attributes.
 */
#include "online/KV_SenderFields.h"

#include "backend/users/KSUser.h"

namespace KV_Async {

std::string KV_SenderFields::CollectionKey(const std::string& id, const std::string& first,
                                           const std::string& last) {
    if (!id.empty()) return id;
    // One name is enough: "Ann" with no last name gives "Ann_".
    if (!first.empty() || !last.empty()) return first + "_" + last;
    return {};
}

std::string KV_SenderFields::SenderKey(const std::string& id,
                                       const std::shared_ptr<Kestrune::KSUser>& sender) {
    auto attr = [&](const char* key) {
        // A null sender or missing attribute counts as empty text.
        const auto* v = sender ? sender->_attribs.Find(key) : nullptr;
        return v ? *v : std::string();
    };
    return CollectionKey(id, attr("first_name"), attr("last_name"));
}

}  // namespace KV_Async
