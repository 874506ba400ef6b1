/*
 * Offers one shared controller for account and match-result work. It reaches the profile through
 * GlobalManager and the social account through FacebookController, and keeps match results in
 * memory in the order they arrive.
 */
#include "online/AsyncController.h"

#include "core/state/GlobalManager.h"
#include "engagement/social/FacebookController.h"
#include "engine/Engine.h"
#include "engine/platform/PlayerPrefs.h"

AsyncController& AsyncController::Instance() {
    static std::unique_ptr<AsyncController> instance;
    // The hook is registered once, on the first call, and drops the controller at a world reset;
    // the next call builds a new one. A reference must therefore not be kept across a reset.
    static const engine::WorldHook hook(engine::World::Phase::Reset, [] { instance.reset(); });
    if (!instance) instance.reset(new AsyncController());
    return *instance;
}

void AsyncController::UpdatePlayerGameData() {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return;
    const std::string packed = CompressedDataObject(*gm->m_playerProfile);
    gm->m_playerProfile->SavePlayerCurrency();
    KVUtils::Diagnostics::Debug::Log("UpdatePlayerGameData: profile packed (" +
                                     std::to_string(packed.size()) + " characters), currencies saved");
}

void AsyncController::SendSession(std::shared_ptr<PlayerProfile> opponent,
                                  KV_AsyncMultiplayer::KV_Result_Type result, bool premiumWeaponUsed,
                                  bool perfectWin) {
    const char* name = result == KV_AsyncMultiplayer::KV_Result_Type::Win    ? "Win"
                       : result == KV_AsyncMultiplayer::KV_Result_Type::Loss ? "Loss"
                       : result == KV_AsyncMultiplayer::KV_Result_Type::Tie  ? "Tie"
                                                                             : "None";
    KVUtils::Diagnostics::Debug::Log(std::string("AsyncController::SendSession: ") + name +
                                     (opponent ? "" : " without an opponent profile") +
                                     "; no match session is open, the result is kept locally");
    m_sentSessions.push_back({std::move(opponent), result, premiumWeaponUsed, perfectWin});
}

void AsyncController::TryLinkFBAccount(std::function<void()> onSuccess) {
    auto& fb = FacebookController::Instance();
    // A login without a user id does not count as linked and goes through Login again.
    if (fb.IsUserLoggedIn() && !fb.m_UserID().empty()) {
        if (onSuccess) onSuccess();
        return;
    }
    // The callback is copied into the lambda because the answer may come after this method has
    // returned. A failed login is silent for the caller.
    fb.Login([onSuccess](bool success) {
        if (success && onSuccess) onSuccess();
    });
}

void AsyncController::FBLogout() {
    // The stored id goes as well as the session, so the next start does not find the old one.
    engine::PlayerPrefs::DeleteKey(FacebookController::FB_ID_KEY);
    FacebookController::Instance().Logout();
}
