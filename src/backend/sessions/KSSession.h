#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace Kestrune {

class KSUser;

/// A multiplayer session of a user, as far as profile replies list them: its id, filled from the
/// session object.
class KSSession {
public:
    explicit KSSession(std::shared_ptr<KSUser> user) : m_user(std::move(user)) {}

    std::string sess_id;

    /// Fills the record from a session object (one with a text "sess_id").
    void Fill(const nlohmann::json& session);
    std::shared_ptr<KSUser> user() const { return m_user.lock(); }

private:
    std::weak_ptr<KSUser> m_user;
};

}  // namespace Kestrune
