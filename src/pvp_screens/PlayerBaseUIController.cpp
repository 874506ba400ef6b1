#include "pvp_screens/PlayerBaseUIController.h"

#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "pvp_screens/UserCurrentTierData.h"

int PlayerBaseUIController::GetSavedTierIndex() {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_playerProfile->m_carrierUpgrade) return 1;
    return gm->m_playerProfile->m_carrierUpgrade->m_tierIndex;
}

void PlayerBaseUIController::SetTierIndex(int tier) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_playerProfile->m_carrierUpgrade) return;
    gm->m_playerProfile->m_carrierUpgrade->m_tierIndex = tier;
}

void PlayerBaseUIController::Awake() {
    if (s_instance && s_instance.get() != this) {
        Destroy(gameObject());
        return;
    }
    s_instance = this;
}

void PlayerBaseUIController::OnDestroy() {
    currentTierData.reset();
    if (s_instance.get() == this) s_instance = nullptr;
}

ENGINE_COMPONENT(PlayerBaseUIController) {
    type.Field("UIAnimationData", &PlayerBaseUIController::UIAnimationData);
}
