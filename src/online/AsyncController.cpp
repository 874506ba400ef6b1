#include "online/AsyncController.h"

#include "core/state/GlobalManager.h"
#include "engine/Engine.h"

AsyncController& AsyncController::Instance() {
    static std::unique_ptr<AsyncController> instance;
    static const int hook = engine::World::AddHook(engine::World::Phase::Reset, [] { instance.reset(); });
    (void)hook;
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
