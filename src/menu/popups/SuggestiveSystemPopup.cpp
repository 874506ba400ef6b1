/*
 * Shows one of two recommendations, an upgrade or a weapon group, by switching containers and
 * texts. CloseCurrentPopup closes through the popup service, while ClosePop runs the back-key hook
 * and then the base close.
 */
#include "menu/popups/SuggestiveSystemPopup.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/state/GlobalManager.h"
#include "menu/popups/PopupController.h"

ENGINE_COMPONENT(SuggestiveSystemPopup) {
    using S = SuggestiveSystemPopup;
    type.Base<PopUp>();
    type.Field("m_UpgradeContainer", &S::m_UpgradeContainer);
    type.Field("m_WeaponContainer", &S::m_WeaponContainer);
    type.Field("m_WeaponBombImage", &S::m_WeaponBombImage);
    type.Field("m_WeaponAMRImage", &S::m_WeaponAMRImage);
    type.Field("m_WeaponName", &S::m_WeaponName);
    type.Field("m_contentForPopup", &S::m_contentForPopup);
    type.Method("CloseCurrentPopup", &S::CloseCurrentPopup);
}

namespace {

using controls::Show;

}  // namespace

void SuggestiveSystemPopup::SetPopupInfo(bool isUpgradeWarning, TypeInfoScript::WeaponGroup type) {
    using G = TypeInfoScript::WeaponGroup;
    // The weapon group is not read on this path, and the weapon images and name keep what they
    // had.
    if (isUpgradeWarning) {
        Show(m_UpgradeContainer.get(), true);
        Show(m_WeaponContainer.get(), false);
        if (m_contentForPopup)
            m_contentForPopup->SetText(LocalizationManager::GetTranslation("key_Upgraderecommended"));
        return;
    }
    // For a group other than Bomb or AMR both images are off, and the name label alone tells the
    // weapon.
    Show(m_WeaponBombImage ? m_WeaponBombImage->gameObject() : nullptr, type == G::Bomb);
    Show(m_WeaponAMRImage ? m_WeaponAMRImage->gameObject() : nullptr, type == G::AMR);
    Show(m_UpgradeContainer.get(), false);
    Show(m_WeaponContainer.get(), true);
    if (m_contentForPopup)
        m_contentForPopup->SetText(LocalizationManager::GetTranslation("key_Weaponrecommended"));
    // A group without a class name empties the label, so a name from an earlier call does not
    // linger.
    if (m_WeaponName)
        m_WeaponName->SetText(GlobalManager::GetWeaponClassNameByWeaponGroup(type).value_or(""));
}

void SuggestiveSystemPopup::CloseCurrentPopup() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("close", false);
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

void SuggestiveSystemPopup::ClosePop(engine::GameObject* obj) {
    if (OnBackKey) {
        // The copy keeps the running hook alive even if it replaces or clears OnBackKey.
        auto back = OnBackKey;
        back();
    }
    PopUp::ClosePop(obj);
}
