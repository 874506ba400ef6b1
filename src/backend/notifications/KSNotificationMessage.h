#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "backend/achievements/Goal.h"
#include "backend/leagues/KSLeague.h"
#include "backend/notifications/KSMsgType.h"
#include "backend/social/KSFriendRequest.h"
#include "core/foundations/OrderedMap.h"

namespace Kestrune {

class KSUser;
class KSSession;
class KSGiftRequest;
struct KSHistoryRecord;

/// One attribute of a message: a JSON value as read, or a value a kind's parser made.
using KSMsgValue =
    std::variant<nlohmann::json, std::shared_ptr<KSUser>, OrderedMap<std::string, std::int64_t>,
                 OrderedMap<std::string, std::string>, OrderedMap<std::string, double>,
                 OrderedMap<std::string, std::vector<Achievements::Goal>>>;

/// One message of a poll reply: its kind, its attributes and the record built from it.
class KSNotificationMessage {
public:
    enum class DataType { NONE, SESSION, HISTORY_RECORD, LEAGUE, FRIEND_REQUEST, GIFT_REQUEST };
    using Data = std::variant<std::monostate, std::shared_ptr<KSSession>, std::shared_ptr<KSHistoryRecord>,
                              KSLeague, KSFriendRequest, std::shared_ptr<KSGiftRequest>>;

    std::shared_ptr<KSUser> receiver;
    KSMsgType type = KSMsgType::MSG_TYPE_NONE;
    OrderedMap<std::string, KSMsgValue> custom_attrs;
    Data data;
    nlohmann::json raw_msg;

    /// Which record `data` holds.
    DataType data_type() const { return static_cast<DataType>(data.index()); }
    /// Adds an attribute; ReplyMemberError when the name is there already.
    void Add(const std::string& name, KSMsgValue value);
    /// The attribute as JSON, when it is one.
    const nlohmann::json* Json(const std::string& name) const;
    /// The text form of a value: a JSON text as it stands, any other value as JSON.
    static std::string TextOf(const KSMsgValue& value);
    /// A value as JSON (users as their attributes).
    static nlohmann::json ToJson(const KSMsgValue& value);
};

}  // namespace Kestrune
