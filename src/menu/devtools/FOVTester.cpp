/*
 * Steps through aircraft classes and weapons on key presses to compare views. Both indices name
 * the entry the next press will show, not the one on screen, so each cycle method shows first and
 * advances afterwards. ChangeTo does the work for a class: it moves the main camera to the
 * record's altitude and writes the class name.
 */
#include "menu/devtools/FOVTester.h"

#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "combat/weapons/WeaponScript.h"
#include "engine/platform/Input.h"
#include "engine/rendering/Camera.h"

ENGINE_COMPONENT(FOVTester) {
    using F = FOVTester;
    type.Field("m_weaponName", &F::m_weaponName);
    type.Field("m_vehicleName", &F::m_vehicleName);
    type.Field("IsTrue", &F::IsTrue);
    type.Field("m_index", &F::m_index);
    type.Method("CycleVehicles", &F::CycleVehicles);
    type.Method("CycleWeapon", &F::CycleWeapon);
    type.Method("ResetToBase", &F::ResetToBase);
    type.Method("AdjustFOV", &F::AdjustFOV);
    type.Method("SetWeapon", &F::SetWeapon);
}

void FOVTester::Start() {
    engine::Debug::Log("Start");
    if (IsTrue) engine::Debug::Log("true it is");
}

void FOVTester::OnEnable() {
    engine::Debug::Log("Enabled");
}

void FOVTester::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Return)) CycleVehicles();
    if (engine::Input::GetKeyUp(engine::KeyCode::W)) CycleWeapon();
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) ResetToBase();
}

void FOVTester::ChangeTo(int vehicleClass) {
    // Any value other than 1 or 2 counts as stealth, here and in the name below.
    const VehicleData* record = vehicleClass == 1   ? m_assaultData.get()
                                : vehicleClass == 2 ? m_reconData.get()
                                                    : m_stealthData.get();
    const char* name = vehicleClass == 1 ? "ASSAULT" : vehicleClass == 2 ? "RECON" : "STEALTH";
    if (auto* cam = engine::Camera::main(); cam && record) {
        auto* t = cam->transform();
        auto p = t->position();
        // Only the height changes; x and z keep the camera's current place.
        p.y = record->m_baseAltitude;
        t->SetPosition(p);
    }
    // The label is updated even when the camera or the record is missing and nothing moved.
    if (m_vehicleName) m_vehicleName->SetText(name);
}

void FOVTester::CycleVehicles() {
    ChangeTo(m_index);
    // Wraps within 1 to 3: 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
    m_index = m_index % 3 + 1;
}

void FOVTester::CycleWeapon() {
    // An empty list or an empty slot leaves the label as it is, but the index still moves on
    // below.
    if (m_weaponIndex >= 0 && m_weaponIndex < static_cast<int>(m_weapons.size()) &&
        m_weapons[static_cast<std::size_t>(m_weaponIndex)]) {
        if (m_weaponName)
            m_weaponName->SetText(
                WeaponScript::WeaponGroupName(m_weapons[static_cast<std::size_t>(m_weaponIndex)]->m_myType));
    }
    ++m_weaponIndex;
    // With two weapons the index runs 0, 1, 0; with none it returns to 0 each time.
    if (m_weaponIndex >= static_cast<int>(m_weapons.size())) m_weaponIndex = 0;
}

void FOVTester::ResetToBase() {
    m_lastFOV = 0.0f;
    if (m_weaponName) m_weaponName->SetText("");
    m_weaponIndex = 0;
    ChangeTo(1);
    // Assault was just shown, so the next press must bring recon; leaving 1 here would show
    // assault twice.
    m_index = 2;
}

void FOVTester::AdjustFOV(float newFOV) {
    if (auto* cam = engine::Camera::main()) cam->SetFieldOfView(newFOV);
}

void FOVTester::SetWeapon() {
    if (auto* cam = engine::Camera::main()) cam->SetFieldOfView(cam->fieldOfView() - m_lastFOV);
}
