#include "arsenal/HovrenAssemblyScript.h"

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/state/GlobalManager.h"
#include "missions/TutorialManager.h"
#include "store/ObjectRotateScript.h"

using MM = MessageManagerScript;

void HovrenAssemblyScript::JarvisWakeUp(PlayerHovrenControllerScript* controller) {
    auto* gm = SingletonManager<GlobalManager>::Get();
    if (!m_dataWarehouse && gm) m_dataWarehouse = gm->m_dataWarehouse;
    m_HovrenController = controller;
    SetHovren();
    SetWeapons();
    if (auto* stats = StatManagerScript::Instance()) stats->ClearStats();
}

void HovrenAssemblyScript::SetHovren() {
    auto* controller = m_HovrenController.get();
    auto* gm = SingletonManager<GlobalManager>::Get();
    const VehicleData* record = gm ? gm->m_inGamePlayerVehicle.get() : nullptr;
    if (!controller) return;
    if (!record) {
        engine::Debug::LogError("HovrenAssemblyScript: no in-mission aircraft to assemble");
        return;
    }
    const eVehicleType type = record->m_myType;
    if (type == eVehicleType::ANY || type == eVehicleType::NONE) return;
    controller->MyType = type;
    controller->BaseDamage = record->m_baseDamage;
    controller->BaseAltitude = record->m_baseAltitude;
    controller->RangeRadius = record->m_detectionRadius;
    controller->VehicleKey = record->Key();
    controller->SetBaseHealth(record->m_baseHealth);
    if (auto* weapons = controller->CounterMeasureController())
        weapons->SetUserFlares(record->m_flareCapacity);
    if (auto* parent = controller->transform()->parent()) {
        if (auto* rotator = parent->gameObject()->GetComponent<ObjectRotateScript>())
            rotator->SetOrbitSpeed(record->m_orbitSpeed);
    }
    if (type == eVehicleType::STEALTH) controller->AddDurevovStealthScript();
    if (type == eVehicleType::LOWALITITUDE || type == eVehicleType::HIGHALTITUDE)
        controller->BaseProximity = record->m_baseProximity;
}

void HovrenAssemblyScript::SetWeapons() {
    auto* controller = m_HovrenController.get();
    if (!controller) return;
    auto* gm = SingletonManager<GlobalManager>::Get();
    MM::PlayerWeaponDeActivatedEvent();
    const int count = static_cast<int>(controller->m_WeaponList.size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* weapon = controller->m_WeaponList[i].get();
        if (!weapon) continue;
        if (auto* instigator = weapon->GetComponent<InstigatorScript>())
            instigator->SetInstigator(controller->gameObject());
        std::string key = weapon->name();
        if (gm && i < static_cast<int>(gm->m_inGamePlayerWeapons.size()) && gm->m_inGamePlayerWeapons[i])
            key = gm->m_inGamePlayerWeapons[i]->Key();
        MM::PlayerWeaponActivatedEvent(i, key, weapon);
    }
    MM::PlayerSelectWeaponEvent(count - 1);
    if (!SingletonManager<TutorialManager>::Get()) MM::PlayerWeaponUnbuyEvent();
}

ENGINE_COMPONENT(HovrenAssemblyScript) {
    type.Field("m_dataWarehouse", &HovrenAssemblyScript::m_dataWarehouse);
}
