#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/ReadOnlyDictionary.h"
#include "backend/gifts/KSGiftRequest.h"
#include "backend/leaderboards/KSLeaderboard.h"
#include "backend/lobby/LobbyFilter.h"
#include "backend/social/KSFriendRequest.h"
#include "backend/users/SortOrder.h"
#include "core/foundations/OrderedMap.h"

namespace engine {
class Texture2D;
}

namespace Kestrune {

class KSProfileScores;
class KSSession;
class KSWallet;
enum class SocialFilterMode;

/// A user of the backend as the client sees it: login mode and id, attributes, scores, wallet and
/// active sessions. Made through `Make`, since its scores and wallet point back at it.
class KSUser : public std::enable_shared_from_this<KSUser> {
public:
    static const std::vector<std::string> ID_ATTRS;

    /// A user of that mode and id; when both are given, the mode's identity attribute holds the id.
    static std::shared_ptr<KSUser> Make(const std::string& mode = "", const std::string& id = "");
    KSUser(const KSUser&) = delete;
    KSUser& operator=(const KSUser&) = delete;

    static std::string getModeForService(const std::string& service);
    static std::string getServiceForMode(const std::string& mode);

    OrderedMap<std::string, std::string> _attribs;
    OrderedMap<std::string, std::string> _changed_attribs;  ///< set locally since the last good update
    ReadOnlyDictionary<std::string, std::string> attribs{_attribs};
    std::string mode;
    std::string id;
    std::shared_ptr<KSProfileScores> profile_scores;
    std::string joined;
    std::string login_status;
    std::optional<bool> is_bot;
    std::string _pic_url;
    std::shared_ptr<engine::Texture2D> picture;  ///< made by LoadPicture
    OrderedMap<std::string, std::shared_ptr<KSSession>> active_sessions;
    std::shared_ptr<KSWallet> wallet;

    // Profile operations; results arrive as events of Events::UserProfile.
    /// Sends the creation of a profile; false, with nothing sent, when an initial attribute clashes
    /// with the new user's identity attribute.
    static bool Create(const std::string& mode, const std::string& id,
                       const OrderedMap<std::string, std::string>& attrs = {}, const std::string& tag = "");
    void Login(const std::string& tag = "");
    void Logout(const std::string& tag = "");
    void RefreshProfile(const std::string& tag = "");
    /// Sends the changed attributes; with none, nothing is sent and no event raised.
    void UpdateProfile(const std::string& tag = "");
    static void Search(const OrderedMap<std::string, std::string>& queries, const std::string& tag = "");
    void FetchHistory(std::int64_t start = 0, std::int64_t limit = 10, SortOrder order = SortOrder::SORT_DESC,
                      const std::string& tag = "");

    // Local attribute operations.
    void SetAttribute(const std::string& name, const std::string& value);
    /// Stores every member of the object's "attribs" (required) as text; the changed map stays.
    void update_attribs(const nlohmann::json& object);
    /// Fills the profile scores from the object's "profile_scores" (required).
    void update_scores(const nlohmann::json& object);
    std::string picture_url();
    void set_picture_url(const std::string& url);
    /// Once: makes a blank 128 by 128 picture and downloads the user's picture into it; no event.
    void LoadPicture();
    /// Equal unless an attribute both hold differs; an empty other user is never equal.
    bool Equals(const std::shared_ptr<KSUser>& other) const;
    /// Reads "is_bot" as the profile replies write it (a boolean, or a text "true" in any case).
    void ReadIsBot(const nlohmann::json& object);

    // Operations that front other modules.
    void RefreshScores(const std::string& tag = "");
    void ListAppStateKeys(const std::string& version = "latest", const std::string& tag = "");
    void FetchAppState(const std::string& version = "latest",
                       const std::optional<std::vector<std::string>>& keys = std::nullopt,
                       const std::string& tag = "");
    void UpdateAppState(const OrderedMap<std::string, std::string>& states,
                        const std::string& version = "latest", const std::string& tag = "");

    void FetchLeaderboards(std::optional<LBType> type = std::nullopt, std::int64_t start = 0,
                           std::int64_t limit = 100, const std::optional<std::string>& lb_id = std::nullopt,
                           const std::string& tag = "");
    void FetchMyLBEntry(const std::string& lb_id, const std::string& tag = "");
    void FetchMyLBNearbyEntries(const std::string& lb_id, std::int64_t top_count = 10, std::int64_t limit = 5,
                                std::int64_t higher_count = -1, std::int64_t lower_count = -1,
                                const std::string& tag = "");
    void FindOpponents(LobbyFilter filter = LobbyFilter::LEVEL, float delta = 3.0f, std::int32_t start = 0,
                       std::int32_t limit = 10, const std::string& tag = "");
    bool FindRandomOpponents(LobbyFilter filter = LobbyFilter::LEVEL, float delta = 3.0f,
                             float epsilon = 5.0f, std::int32_t limit = 5, bool exclude_friends = false,
                             bool online_only = false,
                             const OrderedMap<std::string, std::string>& custom_queries = {},
                             const std::string& tag = "");
    void UpdateToken(const std::string& token, std::int64_t expiry = -1, const std::string& tag = "");
    /// The default filter, SocialFilterMode{}, is ALL.
    void FetchFriends(SocialFilterMode filter = SocialFilterMode{}, std::int32_t start = 0,
                      std::int32_t count = 10, const std::string& tag = "");
    void SendFriendRequests(const std::vector<std::shared_ptr<KSUser>>& friends, const std::string& tag = "");
    void FriendRequestReply(const KSFriendRequest& request, bool accept = true, const std::string& tag = "");
    void ListFriendRequests(const std::string& tag = "");
    void FetchAchievements(const std::string& tag = "");
    void SendGiftRequest(std::shared_ptr<KSGiftRequest::ItemList> items, std::int64_t expiry = 86400,
                         const std::string& tag = "");
    /// Without items the request's own list is sent and handed back.
    void GiftRequestReply(const std::shared_ptr<KSGiftRequest>& request,
                          std::shared_ptr<KSGiftRequest::ItemList> items = nullptr, bool accept = true,
                          const std::string& tag = "");
    void ListGiftRequests(std::int32_t start = 0, std::int32_t limit = 100,
                          SortOrder ordering = SortOrder::SORT_ASC, const std::string& tag = "");
    /// False, with nothing sent, when a receiver lacks a login mode or an id.
    bool SendGifts(std::shared_ptr<KSGiftRequest::ItemList> items,
                   std::shared_ptr<std::vector<std::shared_ptr<KSUser>>> users, const std::string& tag = "");

private:
    KSUser() = default;
};

}  // namespace Kestrune
