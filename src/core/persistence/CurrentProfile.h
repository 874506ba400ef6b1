#pragma once
#include <memory>

class PlayerProfile;

/// The player's profile of the run, for the floors below the game state. The game state, on the top floor,
/// installs the provider when it is created (it reads the registered game state, so none gives no profile);
/// with none installed there is no profile, so nothing here needs the game state, not even to link.
class CurrentProfile {
public:
    using Provider = std::shared_ptr<PlayerProfile> (*)();
    static void Install(Provider provider) { s_provider = provider; }
    /// Empty while no provider is installed or the game state holds no profile yet.
    static std::shared_ptr<PlayerProfile> Get() { return s_provider ? s_provider() : nullptr; }

private:
    static inline Provider s_provider = nullptr;
};
