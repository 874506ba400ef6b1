#include "engagement/ADRewardPopup.h"

#include "campaign/MapScreenUIController.h"
#include "menu/PopupController.h"

ENGINE_COMPONENT(ADRewardPopup) {
    type.Base<PopUp>();
    type.Field("m_isPvp", &ADRewardPopup::m_isPvp);
    type.Method("OnWatchClick", &ADRewardPopup::OnWatchClick);
}

void ADRewardPopup::OnWatchClick() {
    auto* map = engine::FindObjectOfType<MapScreenUIController>();
    if (!map) return;
    if (auto* rewarder = (m_isPvp ? map->m_pvpRewarder : map->m_pveRewarder).get()) rewarder->Claim(true);
    map->OnVideoClick();
}

void ADRewardPopup::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
