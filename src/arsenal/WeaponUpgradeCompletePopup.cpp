/*
 * Fills a popup about one finished weapon upgrade and raises an event when it is dismissed.
 * SetPopupInfo turns the weapon key into a picture and texts, and both ways of closing end by
 * raising WeaponVehicleUpgradeComplete.
 */
#include "arsenal/WeaponUpgradeCompletePopup.h"

#include "arsenal/WeaponData.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/WeaponUpgradeLoadout.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/rendering/Sprite.h"
#include "menu/popups/PopupController.h"

ENGINE_COMPONENT(WeaponUpgradeCompletePopup) {
    type.Base<PopUp>();
    type.Field("m_weaponImage", &WeaponUpgradeCompletePopup::m_weaponImage);
    type.Field("m_weaponName", &WeaponUpgradeCompletePopup::m_weaponName);
    type.Field("m_message", &WeaponUpgradeCompletePopup::m_message);
    type.Method("CloseCurrentPopup", &WeaponUpgradeCompletePopup::CloseCurrentPopup);
}

void WeaponUpgradeCompletePopup::SetPopupInfo(const std::string& weaponKey, eUprgradableProps prop) {
    auto* gm = GlobalManager::Get();
    const auto weapon = gm && gm->m_dataWarehouse
                            ? gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(weaponKey)
                            : nullptr;
    // An unknown key leaves the widgets as they were, since nothing has been written yet.
    if (!weapon) {
        engine::Debug::LogError("WeaponUpgradeCompletePopup: no weapon " + weaponKey);
        return;
    }
    if (m_weaponImage)
        m_weaponImage->sprite = engine::Resources::Load<engine::Sprite>("UIIcons/WeaponsIconSideways/" +
                                                                        weapon->IconName() + "_Sideways");
    if (m_weaponName) m_weaponName->SetText(LocalizationManager::GetTranslation(weapon->m_name));
    // Two translations joined by a space: for a property named P, the text of key_P and then that
    // of key_upgraded.
    if (m_message)
        m_message->SetText(LocalizationManager::GetTranslation(
                               std::string("key_") + WeaponUpgradeLoadout::PropName(static_cast<int>(prop))) +
                           " " + LocalizationManager::GetTranslation("key_upgraded"));
}

// The event is raised even without a PopupController, so listeners hear of the dismissal either
// way.
void WeaponUpgradeCompletePopup::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
    MessageManagerScript::WeaponVehicleUpgradeComplete();
}

void WeaponUpgradeCompletePopup::ClosePop(engine::GameObject* /*obj*/) {
    if (OnBackKey) {
        // The handler runs from a copy, so it can clear or replace OnBackKey without destroying
        // the function being run.
        auto back = OnBackKey;
        back();
    }
    Close();
    MessageManagerScript::WeaponVehicleUpgradeComplete();
}
