/*
 * Collects incoming requests without doubles. Add works out a key from the request id and its
 * sender, then refreshes the known record or stores a new one, and keeps the number of unanswered
 * requests in step. Ids holds the keys and requestList the records; both grow in Add and are
 * dropped in Clear.
 */
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "online/KV_SenderFields.h"
#include "plugins/foundation/KV_ExternDeclarations.h"

namespace KV_Async {

/// The requests other players sent the player, one record each, keyed by sender, with the count of those
/// not yet replied to. `Derived` names the list (its `TypeName` and `type`), `Record` the request record.
template <class Derived, class Record>
class KV_RequestList {
public:
    std::string userName;
    // Follows the size of requestList, but only Add, Clear and ToJson update it, not a direct
    // change to the list.
    std::int32_t count = 0;
    // Null after Clear until the next Add, so check it before use.
    std::shared_ptr<std::vector<std::shared_ptr<Record>>> requestList =
        std::make_shared<std::vector<std::shared_ptr<Record>>>();

    std::int32_t PendingReplies() const { return pendingReplies; }
    // Stops at zero: one more reply at 0 gives -1, stored as 0.
    void SetPendingReplies(std::int32_t v) { pendingReplies = v < 0 ? 0 : v; }

    static std::string GetKey(const std::string& id, const std::string& firstName,
                              const std::string& lastName) {
        return KV_SenderFields::CollectionKey(id, firstName, lastName);
    }
    void Clear();
    std::string ToJson();
    static std::shared_ptr<Derived> Create(const std::string& json);

protected:
    /// A request already listed under its key is copied again into the record of its id; a new one is
    /// added, its picture asked for. The record's index, or -1 when there is none.
    template <class Request>
    int Add(const std::string& requestId, const std::shared_ptr<Kestrune::KSUser>& sender,
            const Request& request);

    std::int32_t pendingReplies = 0;
    // Holds the keys from SenderKey, not bare request ids.
    std::shared_ptr<std::vector<std::string>> Ids;

private:
    template <class T>
    static const T& Backend(const T& request) {
        return request;
    }
    // The more specialized overload, chosen for a shared_ptr, so Add takes requests by value or by
    // pointer. The pointer must not be null.
    template <class T>
    static const T& Backend(const std::shared_ptr<T>& request) {
        return *request;
    }
};

template <class Derived, class Record>
template <class Request>
int KV_RequestList<Derived, Record>::Add(const std::string& requestId,
                                         const std::shared_ptr<Kestrune::KSUser>& sender,
                                         const Request& request) {
    if (requestId.empty() || !sender) return -1;
    if (!Ids) Ids = std::make_shared<std::vector<std::string>>();
    if (!requestList) requestList = std::make_shared<std::vector<std::shared_ptr<Record>>>();
    const std::string key = KV_SenderFields::SenderKey(requestId, sender);
    // A known key never adds a second record; if no record has this request id, the result is -1.
    if (std::find(Ids->begin(), Ids->end(), key) != Ids->end()) {
        for (std::size_t i = 0; i < requestList->size(); ++i) {
            auto& r = (*requestList)[i];
            if (r->id != requestId) continue;
            // Saved before CopyFrom can overwrite it. The number moves only on a change: with 2
            // pending, a request now replied gives 1, and copying it again leaves 1.
            const bool was = r->bReplied;
            r->CopyFrom(Backend(request));
            if (was != r->bReplied) SetPendingReplies(pendingReplies + (r->bReplied ? -1 : 1));
            return static_cast<int>(i);
        }
        return -1;
    }
    auto record = Record::Create(request);
    // Checked before the key is stored, so a refused request can be tried again.
    if (!record) return -1;
    requestList->push_back(record);
    count = static_cast<std::int32_t>(requestList->size());
    Ids->push_back(key);
    record->LoadPicture(false);
    // That it arrived, not the record: it holds the other player's name and e-mail.
    KVPlugins::KV_ExternDeclarations::NativeLog(std::string(Derived::TypeName) + ": a new request arrived",
                                                KVPlugins::KV_ExternDeclarations::LogType::Normal);
    if (!record->bReplied) SetPendingReplies(pendingReplies + 1);
    // The new record is last, so the third one gives count 3 and index 2.
    return count - 1;
}

template <class Derived, class Record>
void KV_RequestList<Derived, Record>::Clear() {
    // Emptied before the reset so that others sharing the vector see no records either.
    if (requestList) requestList->clear();
    requestList.reset();
    if (Ids) Ids->clear();
    Ids.reset();
    count = 0;
}

// Not const because it refreshes count. A null list is written as an empty array.
template <class Derived, class Record>
std::string KV_RequestList<Derived, Record>::ToJson() {
    count = requestList ? static_cast<std::int32_t>(requestList->size()) : 0;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (requestList)
        for (const auto& r : *requestList) list.push_back(r->ToJsonObject());
    nlohmann::ordered_json j;
    j["type"] = static_cast<const Derived&>(*this).type;
    j["userName"] = userName;
    j["count"] = count;
    j["PendingReplies"] = pendingReplies;
    j["requestList"] = list;
    return j.dump();
}

// Reads back userName only; the requests and both counts start afresh.
template <class Derived, class Record>
std::shared_ptr<Derived> KV_RequestList<Derived, Record>::Create(const std::string& json) {
    if (json.empty() || json.find(Derived::TypeName) == std::string::npos) return nullptr;
    auto j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) return nullptr;
    auto r = std::make_shared<Derived>();
    if (auto it = j.find("userName"); it != j.end() && it->is_string()) r->userName = it->get<std::string>();
    return r;
}

}  // namespace KV_Async
