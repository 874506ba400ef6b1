#include "menu/services/MenuAccount.h"

#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "online/KV_AsyncMultiplayer.h"

namespace {
std::string SavedName() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_playerProfile ? gm->m_playerProfile->GetPlayerUserName() : std::string("Guest");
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
