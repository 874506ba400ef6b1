/*
 * Sends the league queries and turns their replies into league events. A request's ProcessResponse
 * builds a short-lived response object around itself, and that object's Parse reads the JSON and
 * raises the success event with the caller's tag. Parse hands Conclude the name of the failure
 * event together with the reading step. Running and future leagues share one response class and
 * differ only in the event names passed to it.
 */
#include "backend/leagues/LeagueRequest.h"

#include "backend/ReplyMembers.h"
#include "backend/leagues/LeaguesEvents.h"

namespace Kestrune::Internal::Modules::Leagues {

using Events::Args;
using Raise = Events::Leagues;

RunningLeaguesRequest::RunningLeaguesRequest(std::shared_ptr<KSUser> who, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "leagues/{0}/{1}/running", std::move(who), std::move(tag)) {}

bool RunningLeaguesRequest::ProcessResponse(const std::string& text) {
    // Both names must match rows of the table in Leagues::RaiseEvent, since the events are found
    // by text.
    LeagueListResponse response(shared_from_this(), "OnRunningLeaguesRetrieved",
                                "OnRunningLeaguesRequestFailed");
    response.Parse(text);
    // The result does not tell success from failure; that is left to the events.
    return true;
}

FutureLeaguesRequest::FutureLeaguesRequest(std::shared_ptr<KSUser> who, std::uint32_t s, std::uint32_t l,
                                           std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "leagues/{0}/{1}/future", std::move(who), std::move(tag)),
      start(s),
      limit(l) {}

void FutureLeaguesRequest::Execute() {
    // The window is read here and not in the constructor, so changes to the public start and limit
    // count until the request is executed.
    AddField("start", std::to_string(start));
    AddField("limit", std::to_string(limit));
    BaseRequest::Execute();
}

bool FutureLeaguesRequest::ProcessResponse(const std::string& text) {
    LeagueListResponse response(shared_from_this(), "OnFutureLeaguesRetrieved",
                                "OnFutureLeaguesRequestFailed");
    response.Parse(text);
    return true;
}

LeagueDetailsRequest::LeagueDetailsRequest(std::string id, std::string tag)
    : BaseRequest(REQ_TYPE::HTTP_GET, "leagues/{0}", std::move(tag)), league_id(std::move(id)) {}

bool LeagueDetailsRequest::ProcessResponse(const std::string& text) {
    // shared_from_this yields a pointer to a base class, hence the cast; the request must already
    // be owned by a shared_ptr.
    LeagueDetailsResponse response(std::static_pointer_cast<LeagueDetailsRequest>(shared_from_this()));
    response.Parse(text);
    return true;
}

LeagueListResponse::LeagueListResponse(std::shared_ptr<BaseRequest> request, const char* success,
                                       const char* failure)
    : BaseResponse(std::move(request)), m_success(success), m_failure(failure) {}

void LeagueListResponse::Parse(const std::string& text) {
    // The base class goes first because the step below reads raw_data.
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, m_failure, [&] {
        // The count is cut to 32 bits and then read as signed, so 4294967295 becomes -1 and is
        // treated as no leagues.
        const auto count =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(ReplyMembers::Integer(raw_data, "count")));
        // No league at the moment is an answer too: the caller gets an empty list.
        std::vector<KSLeague> leagues;
        // Below 1 the "leagues" member is not looked at and may be missing. From 1 on it is
        // required, but its length is not compared with the count.
        if (count >= 1) {
            for (const auto& object : ReplyMembers::Array(raw_data, "leagues")) {
                KSLeague league;
                // One unreadable league throws out of the step before the event is raised, so
                // listeners do not get a partial list.
                league.Update(object);
                leagues.push_back(league);
            }
        }
        Raise::RaiseEvent(m_success, Args(leagues, tag()));
    });
}

LeagueDetailsResponse::LeagueDetailsResponse(std::shared_ptr<LeagueDetailsRequest> request)
    : BaseResponse(std::move(request)) {}

void LeagueDetailsResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnLeagueDetailsRetrievalFailed", [&] {
        KSLeague league;
        league.Update(ReplyMembers::Object(raw_data, "league"));
        Raise::RaiseEvent("OnLeagueDetailsRetrieved", Args(league, tag()));
    });
}

}  // namespace Kestrune::Internal::Modules::Leagues
