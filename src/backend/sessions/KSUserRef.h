#pragma once
#include <memory>

namespace Kestrune {

class KSUser;

/// A session record's hold on one of its members, compared by object identity. The record's own user
/// holds the record among its active sessions, so the record only watches it; every other member is kept
/// alive by the record.
class KSUserRef {
public:
    KSUserRef() = default;
    KSUserRef(const std::shared_ptr<KSUser>& user, bool watchOnly)
        : m_strong(watchOnly ? nullptr : user), m_weak(user), m_key(user.get()) {}

    std::shared_ptr<KSUser> get() const { return m_strong ? m_strong : m_weak.lock(); }
    const KSUser* key() const { return m_key; }
    bool Is(const std::shared_ptr<KSUser>& user) const { return user && user.get() == m_key; }
    explicit operator bool() const { return m_key != nullptr; }

private:
    std::shared_ptr<KSUser> m_strong;
    std::weak_ptr<KSUser> m_weak;
    const KSUser* m_key = nullptr;
};

}  // namespace Kestrune
