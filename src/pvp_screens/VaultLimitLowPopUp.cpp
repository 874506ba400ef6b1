/*
 * Shows one of two containers depending on the player's level and offers a jump to the base's
 * economy upgrade. Start picks the container and looks up the Mainscript that the button handler
 * needs later, so a click before Start has run does nothing. The level is read again on each click
 * rather than remembered from Start.
 */
#include "pvp_screens/VaultLimitLowPopUp.h"

#include "core/persistence/CurrentProfile.h"
#include "core/persistence/PlayerProfile.h"
#include "menu/navigation/Mainscript.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/popups/PopupController.h"
#include "pvp_screens/PlayerBaseUIController.h"

ENGINE_COMPONENT(VaultLimitLowPopUp) {
    using V = VaultLimitLowPopUp;
    type.Base<PopUp>()
        .Field("m_upgradeLockedContainer", &V::m_upgradeLockedContainer)
        .Field("m_upgradeUnlockedContainer", &V::m_upgradeUnlockedContainer)
        .Field("m_upgradeBtnCanvasGrp", &V::m_upgradeBtnCanvasGrp)
        .Field("m_intelAmtToLose", &V::m_intelAmtToLose)
        .Field("m_mainScreiptRef", &V::m_mainScreiptRef);
    type.Method("ClosePopUp", &V::ClosePopUp);
    type.Method("SetIntelLostAmount", &V::SetIntelLostAmount);
    type.Method("UpgradeBtnClickGoToBase", &V::UpgradeBtnClickGoToBase);
}

// The comparison is strict: with kUnlockLevel at 2, level 2 is still locked and level 3 is
// unlocked. A missing profile or missing player data counts as locked.
bool VaultLimitLowPopUp::Unlocked() {
    auto profile = CurrentProfile::Get();
    auto data = profile ? profile->PlayerData() : nullptr;
    return data && data->m_level > kUnlockLevel;
}

void VaultLimitLowPopUp::Start() {
    if (Unlocked()) {
        if (m_upgradeLockedContainer) m_upgradeLockedContainer->SetActive(false);
        if (m_upgradeUnlockedContainer) m_upgradeUnlockedContainer->SetActive(true);
    } else {
        if (auto* group = m_upgradeBtnCanvasGrp.get()) {
            group->interactable = false;
            group->alpha = 0.3f;
        }
        if (m_upgradeLockedContainer) m_upgradeLockedContainer->SetActive(true);
        if (m_upgradeUnlockedContainer) m_upgradeUnlockedContainer->SetActive(false);
    }
    auto* canvas = engine::GameObject::Find("Canvas");
    Mainscript* root = canvas ? canvas->GetComponent<Mainscript>() : nullptr;
    // The tag lookup runs when no object is named "Canvas" or the one found carries no Mainscript.
    // If both lookups fail, the reference stays null and the upgrade button has no effect.
    if (!root)
        if (auto* tagged = engine::GameObject::FindWithTag("Canvas"))
            root = tagged->GetComponent<Mainscript>();
    m_mainScreiptRef = root;
}

void VaultLimitLowPopUp::SetIntelLostAmount(int intelToLose) {
    if (auto* t = m_intelAmtToLose.get()) t->SetText(std::to_string(intelToLose));
}

void VaultLimitLowPopUp::ClosePopUp() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void VaultLimitLowPopUp::UpgradeBtnClickGoToBase() {
    auto* root = m_mainScreiptRef.get();
    // Checked before closing, so the popup stays open when there is no screen to go to.
    if (!root || !Unlocked()) return;
    ClosePopUp();
    root->SwitchState(MenuScreenNames::PLAYERBASE, true, true, false);
    if (auto* base = PlayerBaseUIController::Instance())
        base->GotoUpgradeState(BASECURRENTUPGRADE::ECONOMY, true);
}
