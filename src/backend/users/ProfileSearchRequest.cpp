#include "backend/users/ProfileSearchRequest.h"

#include <vector>

#include "backend/ReplyMembers.h"
#include "backend/users/KSHistoryRecord.h"
#include "backend/users/UserProfileEvents.h"

namespace Kestrune::Internal::Modules::UserProfile {

using Events::Args;
using Raise = Events::UserProfile;

ProfileSearchRequest::ProfileSearchRequest(OrderedMap<std::string, std::string> terms, std::string tag)
    : BaseRequest(REQ_TYPE::HTTP_POST, "profile/search", std::move(tag)), queries(std::move(terms)) {}

void ProfileSearchRequest::Execute() {
    for (const auto& [name, value] : queries) AddField("query", name + "=" + value);
    BaseRequest::Execute();
}

bool ProfileSearchRequest::ProcessResponse(const std::string& text) {
    ProfileSearchResponse(shared_from_this()).Parse(text);
    return true;
}

void ProfileSearchResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnProfileSearchFailed", [&] {
        std::vector<std::shared_ptr<KSUser>> users;
        if (ReplyMembers::Integer(raw_data, "count") != 0) {
            for (const auto& profile : ReplyMembers::Array(raw_data, "profiles")) {
                auto user = KSUser::Make();
                user->ReadIsBot(profile);
                user->update_attribs(profile);
                users.push_back(std::move(user));
            }
        }
        Raise::RaiseEvent("OnProfileSearchCompleted", Args(users, tag()));
    });
}

HistoryRequest::HistoryRequest(std::shared_ptr<KSUser> user, std::int64_t from, std::int64_t count,
                               SortOrder sort, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "profile/{0}/{1}/history", std::move(user), std::move(tag)),
      start(from),
      limit(count),
      order(sort) {}

void HistoryRequest::Execute() {
    AddField("start", std::to_string(start));
    AddField("limit", std::to_string(limit));
    AddField("order", order == SortOrder::SORT_DESC ? "desc" : "asc");
    BaseRequest::Execute();
}

bool HistoryRequest::ProcessResponse(const std::string& text) {
    return Respond<HistoryResponse, HistoryRequest>(text);
}

HistoryResponse::HistoryResponse(std::shared_ptr<HistoryRequest> request)
    : BaseResponse(request), m_request(request) {}

void HistoryResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnHistoryRequestFailed", [&] {
        if (!raw_data.contains("paging")) throw ReplyMemberError("paging");
        std::int64_t next = 0;
        const auto& paging = raw_data.at("paging");
        if (paging.is_object() && paging.contains("next"))
            next = ReplyMembers::OptInteger(paging.at("next"), "start").value_or(0);
        const auto& history = ReplyMembers::Object(raw_data, "history");
        std::vector<KSHistoryRecord> records;
        if (ReplyMembers::Integer(history, "count") > 0)
            for (const auto& record : ReplyMembers::Array(history, "data"))
                records.push_back(KSHistoryRecord::Read(m_request->user, record));
        Raise::RaiseEvent("OnHistoryRetrieved", Args(m_request->user, records, next, tag()));
    });
}

}  // namespace Kestrune::Internal::Modules::UserProfile
