/*
 * Passes the player's answer to a video offer on to the map screen's rewarder. Both answers claim
 * the rules, but only watching goes on to start the video.
 */
#include "engagement/ADRewardPopup.h"

#include "campaign/MapScreenUIController.h"
#include "menu/popups/PopupController.h"

ENGINE_COMPONENT(ADRewardPopup) {
    type.Base<PopUp>();
    type.Field("m_isPvp", &ADRewardPopup::m_isPvp);
    type.Method("OnWatchVideo", &ADRewardPopup::OnWatchVideo);
    type.Method("OnLater", &ADRewardPopup::OnLater);
    type.Method("OnWatchClick", &ADRewardPopup::OnWatchClick);
}

Rewarder* ADRewardPopup::OfferedRewarder() const {
    auto* map = engine::FindObjectOfType<MapScreenUIController>();
    // Null when no map screen exists or its rewarder is unset; callers must check for both.
    return map ? (m_isPvp ? map->m_pvpRewarder : map->m_pveRewarder).get() : nullptr;
}

void ADRewardPopup::OnWatchVideo(bool flag) {
    auto* map = engine::FindObjectOfType<MapScreenUIController>();
    auto* rewarder = OfferedRewarder();
    if (!map || !rewarder) return;
    // The claim comes before the video starts, so it does not wait for the video's outcome.
    rewarder->Claim(flag);
    map->OnVideoClick();
}

void ADRewardPopup::OnLater(bool flag) {
    if (auto* rewarder = OfferedRewarder()) rewarder->Claim(flag);
}

void ADRewardPopup::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
