#include "hud/D_Panel_HUDMainMenu.h"

#include "combat/hovren/DurevoVtealthFunctionality.h"
#include "combat/hovren/InputManagerScript.h"
#include "core/events/MessageManagerScript.h"

using MM = MessageManagerScript;

void D_Panel_HUDMainMenu::Awake() {
    MM::StealthVisibility.Subscribe(this, &D_Panel_HUDMainMenu::OnStealthVisibility);
    MM::MissionEndEventList.Subscribe(this, 1,
                                      [this](MissionManagerScript::MissionState) { m_MissionOver = true; });
}

void D_Panel_HUDMainMenu::OnDestroy() {
    MM::StealthVisibility.Unsubscribe(this, &D_Panel_HUDMainMenu::OnStealthVisibility);
    MM::MissionEndEventList.Unsubscribe(this, 1);
}

void D_Panel_HUDMainMenu::WeaponFire() {
    if (m_MissionOver) return;
    if (auto* input = InputManagerScript::Get()) input->SetClickedSceneObject(gameObject());
    MM::PlayerFireWeaponEvent();
}

void D_Panel_HUDMainMenu::WeaponStopFiring() {
    if (auto* input = InputManagerScript::Get()) input->SetClickedSceneObject(nullptr);
    MM::PlayerStopFiringWeaponEvent();
}

void D_Panel_HUDMainMenu::WeaponChangeAmmoCount(int inClip, int clipSize) {
    m_AmmoInClip = inClip;
    m_AmmoClipSize = clipSize;
}

void D_Panel_HUDMainMenu::WeaponAmmoSideLocation(const engine::Vector3& left, const engine::Vector3& right) {
    m_LeftAmmoPosition = left;
    m_RightAmmoPosition = right;
}

namespace {
DurevoVtealthFunctionality* HovrenStealth() {
    auto* hovren = engine::GameObject::FindWithTag("Hovren");
    return hovren ? hovren->GetComponent<DurevoVtealthFunctionality>() : nullptr;
}
}  // namespace

void D_Panel_HUDMainMenu::OnStealthVisibility(bool exposed) {
    m_StealthExposed = exposed;
    if (exposed) {
        if (auto* stealth = HovrenStealth()) stealth->m_canTakeDamage = true;
    } else {
        m_StealthText = "Stealth On";
    }
}

void D_Panel_HUDMainMenu::Update() {
    if (!m_StealthExposed) return;
    if (auto* stealth = HovrenStealth())
        m_StealthText = "Stealth " + std::to_string(static_cast<int>(stealth->m_deactivationTimeRemaining));
}

ENGINE_COMPONENT(D_Panel_HUDMainMenu) {
    type.Field("m_refObjectiveIndicator", &D_Panel_HUDMainMenu::m_refObjectiveIndicator)
        .Method("WeaponFire", &D_Panel_HUDMainMenu::WeaponFire)
        .Method("WeaponStopFiring", &D_Panel_HUDMainMenu::WeaponStopFiring);
}
