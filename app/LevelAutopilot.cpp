#include "LevelAutopilot.h"

#include <cstdio>
#include <limits>

#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/shared/eVehicleType.h"
#include "core/state/GlobalManager.h"
#include "missions/MissionManagerScript.h"
#include "pvp/PVPLevelController.h"

WeaponScript* LevelAutopilot::Gun() {
    if (m_gun) return m_gun.get();
    auto* hovren = engine::GameObject::FindWithTag("Hovren");
    auto* gun = hovren ? hovren->GetComponentInChildren<WeaponScript>() : nullptr;
    if (!gun) return nullptr;
    if (auto* inst = gun->GetComponent<InstigatorScript>()) inst->SetInstigator(hovren);
    m_gun = gun;
    return gun;
}

void LevelAutopilot::Update() {
    if (engine::Time::time() < m_nextLook) return;
    m_nextLook = engine::Time::time() + m_lookEvery;
    auto* gun = Gun();
    if (!gun) return;
    auto* gm = GlobalManager::Get();
    const bool pvpOver = gm && gm->m_IsPVP && !PVPLevelController::missionInProgress;
    const bool holding =
        m_holdFireLow && gm && gm->m_IsPVP && gm->GetLastUsedVehicleType() == eVehicleType::LOWALITITUDE;
    if (holding && m_target) std::printf("autopilot: hold fire at low altitude\n");
    if (pvpOver || holding ||
        MissionManagerScript::GetMissionState() != MissionManagerScript::MissionState::InProgress) {
        if (m_target) gun->OnStopFiring();
        m_target.reset();
        SetEnabled(false);
        return;
    }
    // A gun that overheated or reloaded meanwhile is told to fire again.
    if (m_target && m_target->activeSelf()) {
        if (!gun->m_IsFiring) gun->OnStartFiringTarget(m_target.get());
        return;
    }
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const auto from = gun->transform()->position();
    for (auto* unit : MissionManagerScript::FindSceneObjectsWithTagInLayer(
             "Vehicle", static_cast<int>(MissionManagerScript::LayerType::Enemy))) {
        const float d = engine::Vector3::Distance(unit->transform()->position(), from);
        if (d < best) best = d, nearest = unit;
    }
    if (!nearest) return;
    gun->OnStopFiring();
    m_target = nearest;
    gun->OnStartFiringTarget(nearest);
}

ENGINE_COMPONENT(LevelAutopilot) {
    type.Field("m_lookEvery", &LevelAutopilot::m_lookEvery)
        .Field("m_holdFireLow", &LevelAutopilot::m_holdFireLow);
}
