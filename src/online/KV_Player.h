/*
 * Gathers a player's own attributes and shared pointers to the feature records behind one
 * interface. Set userName, then call Initialize to create the records; until then, and again after
 * Clear, the pointers are null. Callers reach the records directly through the public pointers.
 * The league calls return true only when an entry of existingLeagues was added or removed.
 */
#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "online/KV_AsyncMultiplayer.h"

// Global, unlike the records below; declared inside KV_Async it would name a separate type with no
// definition.
class KV_Sessions;
namespace engine {
class Texture2D;
}

namespace KV_Async {

class KV_Friends;
class KV_FriendRequests;
class KV_GameData;
class KV_GiftRequests;
class KV_Gifts;
class KV_League;
class KV_Leagues;
class KV_Login;
class KV_ProfileScores;
class KV_Rewards;
class KV_User;
class KV_Wallet;

/// The logged-in player: names and attributes, picture, the sub-records the features fill, and the
/// league membership map kept on the backend.
class KV_Player : public std::enable_shared_from_this<KV_Player> {
public:
    // ToJson writes it through the type field and Create searches for it, so changing it makes
    // stored text unreadable.
    static constexpr const char* TypeName = "KV_Async.KV_Player";
    // Follows the id of a cross-platform league in existingLeagues. RemoveIds strips it before
    // comparing, so a league id must not contain it.
    static constexpr const char* CrossPlatformPostFix = "|||";

    KV_Player();
    ~KV_Player();

    std::string type = TypeName;
    // Also the key of the picture cache, and copied into each record by Initialize.
    std::string userName;
    std::string group, roles;
    float latitude = 0, longitude = 0;
    std::string firstName, lastName, email, name, country, language, picUrl;
    std::shared_ptr<engine::Texture2D> pic;
    bool bIsLocked = false, bIsGuest = false, bIsBot = false;
    std::shared_ptr<KV_GameData> gameData;
    std::shared_ptr<KV_ProfileScores> profileScores;
    std::shared_ptr<KV_Sessions> sessions;
    std::shared_ptr<KV_Wallet> wallet;
    std::shared_ptr<KV_Login> login;
    std::shared_ptr<KV_Rewards> rewards;
    std::shared_ptr<KV_Gifts> gifts;
    std::string customData, extras;
    std::shared_ptr<std::map<std::string, std::string>> existingLeagues;
    std::shared_ptr<KV_Friends> friends;
    std::shared_ptr<KV_Leagues> leagues;
    std::shared_ptr<KV_FriendRequests> friendRequests;
    std::shared_ptr<KV_GiftRequests> giftRequests;

    void Initialize();
    std::shared_ptr<KV_User> CreateUser();

    bool AddExistingLeagues(const std::vector<std::shared_ptr<KV_League>>* leagues);
    bool AddExistingLeague(const std::shared_ptr<KV_League>& league);
    bool RemoveExistingLeagues(const std::vector<std::string>* leagueIds);
    bool RemoveExistingLeague(const std::string& leagueId);
    bool RemoveExistingLeagues(const std::vector<std::shared_ptr<KV_League>>* leagues);
    bool RemoveExistingLeague(const std::shared_ptr<KV_League>& league);

    bool IsFBLinked() const;
    bool IsGPLinked() const;
    bool IsFBLinkedWith(const std::string& FB_ID) const;
    bool IsGPLinkedWith(const std::string& GP_ID) const;

    const std::shared_ptr<engine::Texture2D>& GetPic() const { return pic; }
    void SetPic(const std::shared_ptr<engine::Texture2D>& tex);
    void DeletePic() { pic.reset(); }
    void LoadPicture(bool bForced = false);
    void LoadPicture(KV_AsyncMultiplayer::KV_Login_Type lType);
    // Pass a std::string: a bare literal would convert to bool and pick the first overload.
    void LoadPicture(const std::string& url);
    void OnPicSuccess(const std::shared_ptr<engine::Texture2D>& texture);
    // Does nothing, so a failure reported here keeps the current picture.
    void OnPicFailure(const std::string&) {}

    void Update(double delta);
    void Clear();

    std::string ToJson() const;
    std::shared_ptr<std::map<std::string, nlohmann::json>> ToDictionary() const;
    static std::shared_ptr<KV_Player> Create(const std::string& json);

private:
    void EnsureMap();
    /// Collects the entries whose id, without "|||", is one of `ids`; removes and sends once.
    bool RemoveIds(const std::vector<std::string>& ids);
    std::shared_ptr<KV_User> tempUser;
};

}  // namespace KV_Async
