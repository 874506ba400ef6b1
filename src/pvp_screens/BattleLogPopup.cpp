/*
 * Shows the attacker of one battle-log row in two steps. The first SetInfo writes the name,
 * subscribes to the profile event and then sends the request; the second runs on that event and
 * fills in the rest. ispremiumused carries the row's flag from the first step to the second, and
 * the subscription lasts until the popup is disabled or destroyed.
 */
#include "pvp_screens/BattleLogPopup.h"

#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "menu/popups/PopupController.h"
#include "online/account/AsyncController.h"
#include "pvp_screens/BattleLogSlot.h"
#include "pvp_screens/UserCurrentTierData.h"

ENGINE_COMPONENT(BattleLogPopup) {
    using P = BattleLogPopup;
    type.Base<PopUp>()
        .Field("oppUsername", &P::oppUsername)
        .Field("oppLevel", &P::oppLevel)
        .Field("oppBaselevel", &P::oppBaselevel)
        .Field("oppBasepower", &P::oppBasepower)
        .Field("oppWeaponused", &P::oppWeaponused)
        .Field("oppVp", &P::oppVp)
        .Field("oppRank", &P::oppRank)
        .Field("oppProfileDetailsObj", &P::oppProfileDetailsObj)
        .Field("loadingObj", &P::loadingObj);
    type.Method("CloseCurrentPopup", &P::CloseCurrentPopup);
}

namespace {

using ProfileHandler = void (BattleLogPopup::*)(const std::shared_ptr<PlayerProfile>&, const std::string&);
// SetInfo is overloaded, so the typed pointer picks the profile version. Subscribing and
// unsubscribing share this one constant and so name the same handler.
constexpr ProfileHandler kHandler = &BattleLogPopup::SetInfo;

using controls::Write;

}  // namespace

void BattleLogPopup::SetInfo(const std::string& oppname, engine::RawImage* /*image*/, bool premium) {
    Write(oppUsername.get(), oppname);
    ispremiumused = premium;
    if (loadingObj) loadingObj->SetActive(true);
    // Subscribed before the request goes out, so an answer delivered during the call itself still
    // arrives.
    AsyncController::ProfileReceviedEvent.Subscribe(this, kHandler);
    if (auto& get = BattleLogSlot::onlineCalls().GetUserProfile)
        get(oppname, std::string(BattleLogSlot::kProfileTag) + "_" + oppname);
}

void BattleLogPopup::SetInfo(const std::shared_ptr<PlayerProfile>& oppprofile, const std::string& tag) {
    // Without a profile the loading marker stays on and the subscription stays open, so a later
    // answer can still fill the popup.
    if (!oppprofile) {
        engine::Debug::LogWarning("battle log: the attacker's answer \"" + tag + "\" holds no profile");
        return;
    }
    auto data = oppprofile->PlayerData();
    // Missing player data or a missing carrier upgrade is written as 0, so no text of an earlier
    // attacker remains.
    Write(oppLevel.get(), std::to_string(data ? data->m_level : 0));
    Write(oppBaselevel.get(),
          std::to_string(oppprofile->m_carrierUpgrade ? oppprofile->m_carrierUpgrade->m_tierIndex : 0));
    auto* gm = GlobalManager::Get();
    // The power is worked out from the warehouse's upgrade tables and the attacker's profile;
    // without the tables it shows as 0.
    const int power = gm && gm->m_dataWarehouse
                          ? UserCurrentTierData::TotalUserBaseTR(
                                gm->m_dataWarehouse->m_pvpProgressionManager.UpgradeData(), *oppprofile)
                          : 0;
    Write(oppBasepower.get(), std::to_string(power));
    Write(oppWeaponused.get(),
          ispremiumused ? LocalizationManager::GetTranslation("key_Battlepopupmsg") : "");
    Write(oppVp.get(), std::to_string(oppprofile->m_pvpVictoryPoints));
    Write(oppRank.get(), "");
    if (oppProfileDetailsObj) oppProfileDetailsObj->SetActive(true);
    if (loadingObj) loadingObj->SetActive(false);
    engine::Debug::Log("battle log: attacker " + (oppUsername ? oppUsername->text() : std::string()) +
                       ", level " + std::to_string(data ? data->m_level : 0) + ", base power " +
                       std::to_string(power));
}

void BattleLogPopup::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

// Called from both OnDisable and OnDestroy, so it can run twice for the same popup.
void BattleLogPopup::Unsubscribe() {
    AsyncController::ProfileReceviedEvent.Unsubscribe(this, kHandler);
}

void BattleLogPopup::OnDisable() {
    PopUp::OnDisable();
    Unsubscribe();
}

void BattleLogPopup::OnDestroy() {
    PopUp::OnDestroy();
    Unsubscribe();
}
