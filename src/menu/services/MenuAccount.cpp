/*
 * Answers both name queries from the online layer first; when that name is empty, it falls back to
 * the current profile's saved name, or to "Guest" without a profile.
 */
#include "menu/services/MenuAccount.h"

#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "online/KV_AsyncMultiplayer.h"

namespace {
std::string SavedName() {
    auto profile = CurrentProfile::Get();
    return profile ? profile->GetPlayerUserName() : std::string("Guest");
}
}  // namespace

namespace MenuAccount {

std::string DisplayName() {
    const auto& name = KV_AsyncMultiplayer::DisplayName();
    return name.empty() ? SavedName() : name;
}

std::string Username() {
    const auto& name = KV_AsyncMultiplayer::UserName();
    return name.empty() ? SavedName() : name;
}

}  // namespace MenuAccount
