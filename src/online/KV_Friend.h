/*
 * Describes a friend record that adds a playing status and JSON output to the common sender
 * fields.
 */
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_SenderRecord.h"

namespace Kestrune {
struct KSFriend;
}

namespace KV_Async {

/// One friend of the player's social graph.
class KV_Friend : public KV_SenderRecord {
public:
    static constexpr const char* TypeName = "KV_Async.KV_Friend";

    std::string type = TypeName;
    KV_AsyncMultiplayer::KV_Friend_Status status = KV_AsyncMultiplayer::KV_Friend_Status::None;

    static std::shared_ptr<KV_Friend> Create(const Kestrune::KSFriend* backendFriend);
    // Refreshes this record in place. KV_Friends::AddFriend relies on it for listed friends, so
    // shared pointers to the record stay current.
    void CopyFrom(const Kestrune::KSFriend& backendFriend);
    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
};

}  // namespace KV_Async
