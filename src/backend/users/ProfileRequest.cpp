#include "backend/users/ProfileRequest.h"

#include <vector>

#include "backend/ReplyMembers.h"
#include "backend/scores/KSProfileScores.h"
#include "backend/sessions/KSSession.h"
#include "backend/users/UserProfileEvents.h"
#include "backend/wallet/KSWallet.h"

namespace Kestrune::Internal::Modules::UserProfile {

using Events::Args;
using Raise = Events::UserProfile;

ProfileRequest::ProfileRequest(std::shared_ptr<KSUser> user, std::string tag, bool loginFlow)
    : KSUserRequest(REQ_TYPE::HTTP_GET, "profile/{0}/{1}", std::move(user), std::move(tag)),
      login_flow(loginFlow) {}

bool ProfileRequest::ProcessResponse(const std::string& text) {
    return Respond<ProfileResponse, ProfileRequest>(text);
}

ProfileResponse::ProfileResponse(std::shared_ptr<ProfileRequest> request)
    : BaseResponse(request), m_request(request) {}

void ProfileResponse::Merge(const std::shared_ptr<KSUser>& user, const nlohmann::json& profile) {
    // Read everything that may fail into fresh records first.
    ReplyMembers::Object(profile, "attribs");
    KSProfileScores scores(user);
    scores.set(profile.contains("profile_scores") ? profile.at("profile_scores") : nlohmann::json());
    std::vector<std::shared_ptr<KSSession>> sessions;
    for (const auto& element : ReplyMembers::Array(profile, "active_sessions")) {
        auto session = std::make_shared<KSSession>(ReplyMembers::Text(element, "sess_id"), user);
        session->update(element);
        sessions.push_back(std::move(session));
    }
    KSWallet wallet(user);
    wallet.currencies = user->wallet->currencies;
    auto walletObject = profile.find("wallet");
    const bool hasWallet = walletObject != profile.end() && walletObject->is_object();
    if (hasWallet) wallet.update(*walletObject);

    if (auto v = ReplyMembers::OptText(profile, "joined")) user->joined = *v;
    if (auto v = ReplyMembers::OptText(profile, "login_status")) user->login_status = *v;
    if (auto v = ReplyMembers::OptText(profile, "picture_url")) user->set_picture_url(*v);
    user->ReadIsBot(profile);
    user->update_attribs(profile);
    user->profile_scores->scores = std::move(scores.scores);
    user->active_sessions.Clear();
    for (auto& session : sessions) user->active_sessions.Set(session->sess_id, session);
    if (hasWallet) user->wallet->currencies = std::move(wallet.currencies);
}

void ProfileResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnProfileRetrievalFailed", [&] {
        Merge(m_request->user, raw_data);
        Raise::RaiseEvent(m_request->login_flow ? "OnLoginSucceeded" : "OnProfileRetrieved",
                          Args(m_request->user, tag()));
    });
}

ProfileUpdateRequest::ProfileUpdateRequest(std::shared_ptr<KSUser> user, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "profile/{0}/{1}", std::move(user), std::move(tag)) {}

void ProfileUpdateRequest::Execute() {
    if (user->_changed_attribs.empty()) return;
    for (const auto& [name, value] : user->_changed_attribs) AddField("attrib:" + name, value);
    BaseRequest::Execute();
}

bool ProfileUpdateRequest::ProcessResponse(const std::string& text) {
    return Respond<ProfileUpdateResponse, ProfileUpdateRequest>(text);
}

ProfileUpdateResponse::ProfileUpdateResponse(std::shared_ptr<ProfileUpdateRequest> request)
    : BaseResponse(request), m_request(request) {}

void ProfileUpdateResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnProfileUpdateFailed", [&] {
        auto& user = m_request->user;
        const auto* identity = user->_changed_attribs.Find(KSUser::getModeForService(user->mode));
        if (identity && !identity->empty()) user->id = *identity;
        user->_changed_attribs.Clear();
        Raise::RaiseEvent("OnProfileUpdated", Args(user, tag()));
    });
}

ProfileCreationRequest::ProfileCreationRequest(std::shared_ptr<KSUser> user, std::string tag)
    : KSUserRequest(REQ_TYPE::HTTP_POST, "profile/{0}/{1}/new", std::move(user), std::move(tag)) {
    for (const auto& [name, value] : this->user->_attribs) AddField("attrib:" + name, value);
}

bool ProfileCreationRequest::ProcessResponse(const std::string& text) {
    return Respond<ProfileCreationResponse, ProfileCreationRequest>(text);
}

ProfileCreationResponse::ProfileCreationResponse(std::shared_ptr<ProfileCreationRequest> request)
    : BaseResponse(request), m_request(request) {}

void ProfileCreationResponse::Parse(const std::string& text) {
    BaseResponse::Parse(text);
    Conclude(&Raise::RaiseEvent, "OnProfileCreationFailed",
             [&] { Raise::RaiseEvent("OnProfileCreated", Args(m_request->user, tag())); });
}

}  // namespace Kestrune::Internal::Modules::UserProfile
