#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/foundations/OrderedMap.h"
#include "online/KV_AsyncMultiplayer.h"
#include "pvp/KV_SessionUserInfo.h"

namespace engine {
class Texture2D;
}

namespace Kestrune {
struct KSHistoryRecord;
class KSSession;
class KSUser;
}  // namespace Kestrune

/// One PvP match as held on the device: the creator ("from", the attacker) and the other side ("to"), the
/// local player's result, the winner and both revenge states. Game data and profile scores are kept as the
/// JSON the report carried.
class KV_Session : public std::enable_shared_from_this<KV_Session> {
public:
    using Result = KV_AsyncMultiplayer::KV_Result_Type;
    using State = KV_AsyncMultiplayer::KV_Session_State;
    static constexpr const char* TypeName = "KV_AsyncMultiplayer.KV_Session";
    /// The names reports and records spell, "?" for a value out of range.
    static const char* ResultName(Result result);
    static const char* StateName(State state);

    std::string type = TypeName;
    std::string id;
    std::string userName;
    std::int64_t updatedOn = 0;
    std::string leagueName, leagueId, group;
    Result result = Result::None;
    std::string winner, winnerName;
    std::string customData;
    State from_state = State::None;
    State to_state = State::None;
    std::string from_user, to_user, from_name, to_name;
    double from_score = 0, to_score = 0;
    std::string fromPicUrl, toPicUrl;
    std::shared_ptr<engine::Texture2D> fromPic, toPic;  ///< downloaded pictures; not part of the JSON
    nlohmann::json fromProfileScores, toProfileScores;
    nlohmann::json fromGameData, toGameData;
    std::string fromCustomData, toCustomData;
    std::string revengeSessionId;
    std::string creator, creator_name;
    std::shared_ptr<KV_SessionUserInfo> userInfo, oppnInfo;
    std::string from_firstName, from_lastName, from_email;
    std::string to_firstName, to_lastName, to_email;

    /// None for no input.
    static std::shared_ptr<KV_Session> Create(const Kestrune::KSHistoryRecord* record);
    static std::shared_ptr<KV_Session> Create(const Kestrune::KSSession* session);
    static std::shared_ptr<KV_Session> Create(std::nullptr_t) { return nullptr; }
    /// None unless the text holds the record type's name.
    static std::shared_ptr<KV_Session> Create(const std::string& json);

    void CopyFrom(const Kestrune::KSHistoryRecord& record);
    /// From the reply to a reported match: the current initiator is the creator; only one or two round
    /// scores fill the sides.
    void CopyFrom(const Kestrune::KSSession& session);
    /// Applies the completed-session custom attributes in map order; entries without a value are skipped.
    void populateFrom(const std::map<std::string, nlohmann::json>& attributes);
    void populateFrom(const std::map<std::string, std::string>& attributes);
    void populateFrom(const OrderedMap<std::string, std::string>& attributes);
    /// One custom attribute; an empty value or an unknown key changes nothing, and a value that does not
    /// read as its field's kind leaves the field alone with a logged line.
    void populate(const std::string& key, const std::string& value);
    void PopulateSessionUserInfo();

    // The opponent's side is "to" when the local player created the session, otherwise "from"; the local
    // side is "to" when the local player is the defender, otherwise "from".
    bool OppnIsTo() const { return from_user == userName; }
    bool UserIsTo() const { return to_user == userName; }
    const std::string& OppnName() const { return OppnIsTo() ? to_user : from_user; }
    const std::string& UserName() const { return UserIsTo() ? to_user : from_user; }
    const std::string& OppnDisplayName() const { return OppnIsTo() ? to_name : from_name; }
    const std::string& UserDisplayName() const { return UserIsTo() ? to_name : from_name; }
    double OppnScore() const { return OppnIsTo() ? to_score : from_score; }
    double UserScore() const { return UserIsTo() ? to_score : from_score; }
    const std::string& OppnCustomData() const { return OppnIsTo() ? toCustomData : fromCustomData; }
    const std::string& UserCustomData() const { return UserIsTo() ? toCustomData : fromCustomData; }
    const nlohmann::json& OppnGameData() const { return OppnIsTo() ? toGameData : fromGameData; }
    const nlohmann::json& UserGameData() const { return UserIsTo() ? toGameData : fromGameData; }
    const nlohmann::json& OppnProfileScores() const {
        return OppnIsTo() ? toProfileScores : fromProfileScores;
    }
    const nlohmann::json& UserProfileScores() const {
        return UserIsTo() ? toProfileScores : fromProfileScores;
    }
    const std::string& OppnPicUrl() const { return OppnIsTo() ? toPicUrl : fromPicUrl; }
    const std::string& UserPicUrl() const { return UserIsTo() ? toPicUrl : fromPicUrl; }
    const std::shared_ptr<engine::Texture2D>& OppnPic() const { return OppnIsTo() ? toPic : fromPic; }
    const std::shared_ptr<engine::Texture2D>& UserPic() const { return UserIsTo() ? toPic : fromPic; }
    /// An empty URL changes nothing.
    void SetOppnPicUrl(const std::string& url) {
        if (!url.empty()) (OppnIsTo() ? toPicUrl : fromPicUrl) = url;
    }
    void SetUserPicUrl(const std::string& url) {
        if (!url.empty()) (UserIsTo() ? toPicUrl : fromPicUrl) = url;
    }
    /// Sets that side's picture when one is given, then copies the side's picture into its side record.
    void SetOppnPic(const std::shared_ptr<engine::Texture2D>& pic);
    void SetUserPic(const std::shared_ptr<engine::Texture2D>& pic);
    /// Loads the other side's picture through the picture cache, keyed by that side's user name.
    void LoadOppnPicture();
    void SetFromPic(const std::shared_ptr<engine::Texture2D>& pic) {
        if (pic) fromPic = pic;
    }
    void SetToPic(const std::shared_ptr<engine::Texture2D>& pic) {
        if (pic) toPic = pic;
    }
    const std::shared_ptr<engine::Texture2D>& GetFromPic() const { return fromPic; }
    const std::shared_ptr<engine::Texture2D>& GetToPic() const { return toPic; }
    const std::shared_ptr<engine::Texture2D>& GetOppnPic() const { return OppnPic(); }
    const std::shared_ptr<engine::Texture2D>& GetUserPic() const { return UserPic(); }
    const std::string& OppnFirstName() const { return OppnIsTo() ? to_firstName : from_firstName; }
    const std::string& UserFirstName() const { return UserIsTo() ? to_firstName : from_firstName; }
    const std::string& OppnLastName() const { return OppnIsTo() ? to_lastName : from_lastName; }
    const std::string& UserLastName() const { return UserIsTo() ? to_lastName : from_lastName; }
    const std::string& OppnEamil() const { return OppnIsTo() ? to_email : from_email; }
    const std::string& UserEamil() const { return UserIsTo() ? to_email : from_email; }
    /// Tie without a winner, Win when the winner is that side, Loss otherwise.
    Result UserResult() const { return SideResult(UserName()); }
    Result OppnResult() const { return SideResult(OppnName()); }

    /// The local player's revenge state.
    State state() const { return from_user == userName ? from_state : to_state; }
    bool CanTakeRevenge() const { return state() == State::CanTakeRevenge; }
    bool IsRevengeTaken() const {
        return !revengeSessionId.empty() &&
               (from_state == State::RevengeTaken || to_state == State::RevengeTaken);
    }

    const std::shared_ptr<KV_SessionUserInfo>& UserInfo() const { return userInfo; }
    const std::shared_ptr<KV_SessionUserInfo>& OppnInfo() const { return oppnInfo; }

    /// Drops both sides' identities, scores, data and pictures and forgets the side records.
    void Clear();

    nlohmann::json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
    /// The JSON read back as a map of field name to value.
    std::map<std::string, nlohmann::json> ToDictionary() const;

private:
    Result SideResult(const std::string& side) const {
        return winner.empty() ? Result::Tie : winner == side ? Result::Win : Result::Loss;
    }
    void FillSide(KV_SessionUserInfo& info, bool to) const;
};
