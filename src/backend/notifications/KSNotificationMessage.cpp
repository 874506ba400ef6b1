/*
 * Stores the attributes of a notification message and converts them to JSON or text. An attribute
 * is either plain JSON or an object made by a message parser, and ToJson gives both kinds one
 * common form, which TextOf builds on.
 */
#include "backend/notifications/KSNotificationMessage.h"

#include "backend/ReplyMembers.h"
#include "backend/users/KSUser.h"

namespace Kestrune {

void KSNotificationMessage::Add(const std::string& name, KSMsgValue value) {
    // OrderedMap's Set is not relied on to notice a repeat: a second attribute of the same name is
    // an error, and the first stays as it was.
    if (custom_attrs.Contains(name)) throw ReplyMemberError(("duplicate " + name).c_str());
    custom_attrs.Set(name, std::move(value));
}

const nlohmann::json* KSNotificationMessage::Json(const std::string& name) const {
    const auto* value = custom_attrs.Find(name);
    // Null means either that the name is absent or that its value is not held as JSON.
    return value ? std::get_if<nlohmann::json>(value) : nullptr;
}

nlohmann::json KSNotificationMessage::ToJson(const KSMsgValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, nlohmann::json>) {
                return v;
            } else if constexpr (std::is_same_v<T, std::shared_ptr<KSUser>>) {
                nlohmann::json attribs = nlohmann::json::object();
                // A null user is a legal value and becomes an empty object.
                if (v)
                    for (const auto& [name, text] : v->_attribs) attribs[name] = text;
                return attribs;
            } else if constexpr (std::is_same_v<T,
                                                OrderedMap<std::string, std::vector<Achievements::Goal>>>) {
                nlohmann::json out = nlohmann::json::object();
                // Only the number of goals is kept: two goals under "a1" give {"a1": 2}.
                for (const auto& [id, goals] : v) out[id] = goals.size();
                return out;
            } else {
                // The remaining alternatives are maps of plain values. A new variant type that is
                // not such a map needs its own branch.
                nlohmann::json out = nlohmann::json::object();
                for (const auto& [name, entry] : v) out[name] = entry;
                return out;
            }
        },
        value);
}

std::string KSNotificationMessage::TextOf(const KSMsgValue& value) {
    const auto* j = std::get_if<nlohmann::json>(&value);
    // Returned without quotes; dump() would turn win into "win" with the quotes included.
    if (j && j->is_string()) return j->get<std::string>();
    return ToJson(value).dump();
}

}  // namespace Kestrune
