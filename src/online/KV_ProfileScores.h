#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Kestrune {
class KSUser;
}

namespace KV_Async {

class KV_User;

/// A user's profile scores, the numbers PvP ranks and matches players by. Its JSON form travels in match
/// reports, so the member order below is a wire format; names and e-mail stay out of it.
class KV_ProfileScores {
public:
    static constexpr const char* TypeName = "KV_Async.KV_ProfileScores";

    std::string type = TypeName;
    std::string userName;
    std::string loggedInOn;
    std::string name;
    std::int32_t rank = 0, level = 0, wins = 0, losses = 0, played = 0;
    std::int32_t aWins = 0, aLosses = 0;
    std::int32_t pWins = 0, pLosses = 0;
    std::string country;
    double latitude = 0, longitude = 0;
    double xp = 0, hp = 0, rp = 0;
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0;
    // Not part of the JSON form.
    std::shared_ptr<KV_User> user;
    std::string firstName, lastName, email;

    /// None without a user or without backend scores.
    static std::shared_ptr<KV_ProfileScores> Create(const std::shared_ptr<Kestrune::KSUser>& user);
    /// None for empty or unreadable text; the type name is not checked.
    static std::shared_ptr<KV_ProfileScores> Create(const std::string& json);
    static std::shared_ptr<KV_ProfileScores> Create(const nlohmann::json& object);
    void CopyFrom(const std::shared_ptr<Kestrune::KSUser>& user);
    std::shared_ptr<KV_User> GetUser();
    void Initialize() {}

    nlohmann::ordered_json ToJsonObject() const;
    std::string ToJson() const { return ToJsonObject().dump(); }
    std::shared_ptr<std::map<std::string, nlohmann::json>> ToDictionary() const;
};

}  // namespace KV_Async
