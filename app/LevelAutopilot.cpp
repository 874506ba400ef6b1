/*
 * Looks at the level at intervals of game time and keeps one gun firing at one target. A look
 * either ends the fight, leaves the present target in place or picks a new one by distance.
 * Targets that outlast their time go on a list with an expiry, which the search skips. Once the
 * fight is over the component disables itself, and nothing here enables it again.
 */
#include "LevelAutopilot.h"

#include <algorithm>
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
    // Done before the gun is cached, so it happens once per gun found; while no gun is found, the
    // next look searches again.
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
        // Without a target this class has no fire of its own to stop, so the gun is left alone.
        if (m_target) gun->OnStopFiring();
        m_target.reset();
        SetEnabled(false);
        return;
    }
    const float now = engine::Time::time();
    // A target that is gone or inactive skips this block, and a new one is sought in the same
    // look.
    if (m_target && m_target->activeSelf()) {
        // A target that does not fall (out of the gun's reach, or one that takes no damage) is set aside for
        // a while, so that the rest of the level is fought.
        if (now - m_targetSince < m_giveUpAfter) {
            // A gun that overheated or reloaded meanwhile is told to fire again.
            if (!gun->m_IsFiring) gun->OnStartFiringTarget(m_target.get());
            return;
        }
        std::printf("autopilot: sets '%s' aside for %.0f s\n", m_target->name().c_str(), m_setAsideFor);
        // With the defaults, a target taken at 10 s is set aside at the first look from 18 s on,
        // and skipped for 30 s from then.
        m_setAside.push_back({m_target, now + m_setAsideFor});
    }
    // Expired entries go before the search, so a unit whose time is up can be chosen again in this
    // very look.
    std::erase_if(m_setAside, [now](const SetAside& s) { return !s.unit || s.until <= now; });
    auto setAside = [this](engine::GameObject* unit) {
        return std::any_of(m_setAside.begin(), m_setAside.end(),
                           [unit](const SetAside& s) { return s.unit.get() == unit; });
    };
    engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const auto from = gun->transform()->position();
    for (auto* unit : MissionManagerScript::FindSceneObjectsWithTagInLayer(
             "Vehicle", static_cast<int>(MissionManagerScript::LayerType::Enemy))) {
        const float d = engine::Vector3::Distance(unit->transform()->position(), from);
        if (d < best && !setAside(unit)) best = d, nearest = unit;
    }
    // The old target is released even when no other is found; the gun then rests until a later
    // look finds one.
    gun->OnStopFiring();
    m_target.reset();
    if (!nearest) return;
    m_target = nearest;
    m_targetSince = now;
    gun->OnStartFiringTarget(nearest);
}

ENGINE_COMPONENT(LevelAutopilot) {
    type.Field("m_lookEvery", &LevelAutopilot::m_lookEvery)
        .Field("m_holdFireLow", &LevelAutopilot::m_holdFireLow)
        .Field("m_giveUpAfter", &LevelAutopilot::m_giveUpAfter)
        .Field("m_setAsideFor", &LevelAutopilot::m_setAsideFor);
}
