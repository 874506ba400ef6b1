/*
 * Copies the player's profile into the popup's widgets on Start. SetPopupInfo chooses the picture
 * first, which needs no profile data, then writes the figures and ends with SetXpBar, which turns
 * XP into a fill through XpFill. The widgets hold a snapshot, so later profile changes appear only
 * when SetPopupInfo runs again. Closing goes through PopupController, which takes its topmost
 * popup.
 */
#include "menu/popups/PlayerProfilePopUp.h"

#include "audio/AudioController.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/popups/PopupController.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"

ENGINE_COMPONENT(PlayerProfilePopUp) {
    type.Base<PopUp>();
    type.Field("m_defaultPlayerPic", &PlayerProfilePopUp::m_defaultPlayerPic);
    type.Field("m_imgplayerProfileimg", &PlayerProfilePopUp::m_imgplayerProfileimg);
    type.Field("m_imgPlayerXpProgression", &PlayerProfilePopUp::m_imgPlayerXpProgression);
    type.Field("m_txtPlayerName", &PlayerProfilePopUp::m_txtPlayerName);
    type.Field("m_txtPlayerRank", &PlayerProfilePopUp::m_txtPlayerRank);
    type.Field("m_txtPlayerLevelValue", &PlayerProfilePopUp::m_txtPlayerLevelValue);
    type.Field("m_infantryKillsValue", &PlayerProfilePopUp::m_infantryKillsValue);
    type.Field("m_buildingsDestroyedValue", &PlayerProfilePopUp::m_buildingsDestroyedValue);
    type.Field("m_vehiclesDestroyedValue", &PlayerProfilePopUp::m_vehiclesDestroyedValue);
    type.Field("m_globalVictoryPoints", &PlayerProfilePopUp::m_globalVictoryPoints);
    type.Field("m_vehiclesOwnedValue", &PlayerProfilePopUp::m_vehiclesOwnedValue);
    type.Field("m_gemsStolenValue", &PlayerProfilePopUp::m_gemsStolenValue);
    type.Method("CloseCurrentPopup", &PlayerProfilePopUp::CloseCurrentPopup);
}

namespace {
using controls::Write;
}  // namespace

// Places xp between the two thresholds: 150 XP between 100 and 300 gives 50 / 200 = 0.25. The
// result lies in 0 to 1 only while xp lies between them; nothing is clamped here.
float PlayerProfilePopUp::XpFill(int xp, int levelStartXp, int levelEndXp) {
    // Tested before the equal-thresholds case, so a player with 0 XP gets an empty bar even when
    // both thresholds are 0.
    if (xp == 0) return 0.0f;
    if (levelEndXp == levelStartXp) return 1.0f;  // no span to divide
    return static_cast<float>(xp - levelStartXp) / static_cast<float>(levelEndXp - levelStartXp);
}

void PlayerProfilePopUp::Start() {
    SetPopupInfo();
}

void PlayerProfilePopUp::SetPopupInfo() {
    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    auto data = profile ? profile->PlayerData() : nullptr;
    if (m_imgplayerProfileimg) {
        // A signed-in player's own picture once the online layer has loaded it; guests keep the default.
        auto* layer = KV_AsyncMultiplayer::Instance();
        // Each link may be missing: no online layer, no player, a guest, or a picture not yet
        // loaded. Any of these ends at the default picture.
        auto player = layer ? layer->CurrentPlayer() : nullptr;
        if (player && !player->bIsGuest && player->GetPic()) {
            // The member keeps the new sprite alive, as the image is handed only a raw pointer
            // from it.
            m_onlinePicture = engine::Sprite::Create(player->GetPic().get(), engine::Rect{}, {0.5f, 0.5f});
            m_imgplayerProfileimg->sprite = m_onlinePicture.get();
        } else {
            m_imgplayerProfileimg->sprite = m_defaultPlayerPic;
        }
    }
    // The picture is set before this check, so it appears even without a profile; the text widgets
    // then keep what they had.
    if (!data) return;
    Write(m_infantryKillsValue.get(), std::to_string(data->m_infantryKilled));
    Write(m_vehiclesDestroyedValue.get(), std::to_string(data->m_vehicleKilled));
    Write(m_vehiclesOwnedValue.get(), std::to_string(profile->OwnedVehicles().size()));
    Write(m_globalVictoryPoints.get(), std::to_string(profile->m_pvpVictoryPoints));
    Write(m_gemsStolenValue.get(), std::to_string(data->m_gemsStolen));
    Write(m_txtPlayerName.get(), profile->PlayerName());
    // Level 0 is displayed as 1; the stored level is not changed.
    Write(m_txtPlayerLevelValue.get(), data->m_level == 0 ? "1" : std::to_string(data->m_level));
    Write(m_txtPlayerRank.get(), data->m_rankName);
    SetXpBar();
}

void PlayerProfilePopUp::SetXpBar() {
    auto* gm = GlobalManager::Get();
    auto data = gm && gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr;
    if (!data || !m_imgPlayerXpProgression || !gm->m_dataWarehouse) return;
    const auto& levels = gm->m_dataWarehouse->m_playerDataManager;
    // The span runs from the XP for the level below to the XP for the current one: at level 5,
    // from GetXPForLevel(4) to GetXPForLevel(5).
    m_imgPlayerXpProgression->SetFillAmount(XpFill(data->m_xpAmount, levels.GetXPForLevel(data->m_level - 1),
                                                   levels.GetXPForLevel(data->m_level)));
}

void PlayerProfilePopUp::CloseCurrentPopup() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
