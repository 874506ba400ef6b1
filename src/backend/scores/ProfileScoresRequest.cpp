#include "backend/scores/ProfileScoresRequest.h"

#include "backend/ReplyMembers.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/scores/ScoresEvents.h"
#include "engine/Debug.h"

namespace Kestrune::Internal::Modules::Scores {

using Events::Args;
using Raise = Events::Scores;

ProfileScoreUpdateRequest::ProfileScoreUpdateRequest(std::shared_ptr<KSUser> user,
                                                     OrderedMap<std::string, std::string> changes,
                                                     std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "scores/profile/{0}/{1}/set", std::move(user), std::move(tag)),
      scores(std::move(changes)) {
    for (const auto& [name, text] : scores) AddField(name, text);
}

bool ProfileScoreUpdateRequest::ProcessResponse(const std::string& text) {
    return Respond<ProfileScoreUpdateResponse, ProfileScoreUpdateRequest>(text);
}

ProfileScoreUpdateResponse::ProfileScoreUpdateResponse(std::shared_ptr<ProfileScoreUpdateRequest> request)
    : BaseResponse(request), m_request(request) {}

void ProfileScoreUpdateResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnProfileScoreUpdateFailed", [&] {
        auto& record = m_request->user->profile_scores;
        if (raw_data.contains("profile_scores")) {
            record->set(raw_data.at("profile_scores"));  // the server's view replaces ours
        } else {
            for (const auto& [name, change] : m_request->scores)
                if (!record->ApplyLocally(name, change))
                    engine::Debug::LogError("ProfileScoreUpdateResponse: score " + name +
                                            " is not a number: " + change);
        }
        Raise::RaiseEvent("OnProfileScoresUpdated", Args(m_request->user, record, tag()));
    });
}

ProfileScoresRequest::ProfileScoresRequest(std::shared_ptr<KSUser> user, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "scores/profile/{0}/{1}", std::move(user), std::move(tag)) {}

bool ProfileScoresRequest::ProcessResponse(const std::string& text) {
    return Respond<ProfileScoresResponse, ProfileScoresRequest>(text);
}

ProfileScoresResponse::ProfileScoresResponse(std::shared_ptr<ProfileScoresRequest> request)
    : BaseResponse(request), m_request(request) {}

void ProfileScoresResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnProfileScoresRetrievalFailed", [&] {
        m_request->user->update_scores(raw_data);
        Raise::RaiseEvent("OnProfileScoresRetrieved",
                          Args(m_request->user, m_request->user->profile_scores, tag()));
    });
}

}  // namespace Kestrune::Internal::Modules::Scores
