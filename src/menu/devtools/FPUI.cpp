/*
 * Passes toggle choices to the assembly component found on m_gameData, then loads a scene by its
 * stored name. Start must have found that component, otherwise the aircraft and module handlers do
 * nothing. Scene choice takes two steps: SceneSelect stores the name and GoToScene loads it.
 */
#include "menu/devtools/FPUI.h"

#include "arsenal/HovrenAssemblyScript.h"

ENGINE_COMPONENT(FPUI) {
    type.Field("m_gameData", &FPUI::m_gameData);
    type.Field("m_SceneToLoad", &FPUI::m_SceneToLoad);
    type.Method("SceneSelect", &FPUI::SceneSelect);
    type.Method("GoToScene", &FPUI::GoToScene);
}

void FPUI::Start() {
    if (m_gameData) m_hovrenAssembleScipt = m_gameData->GetComponent<HovrenAssemblyScript>();
    // Equips a default aircraft, the same one the stealth toggle selects, so there is a choice
    // before any toggle is touched.
    if (m_hovrenAssembleScipt) m_hovrenAssembleScipt->SetVehicle("vehicle_1", eVehicleType::HIGHALTITUDE);
}

void FPUI::EquipVehicleStealth(engine::Toggle* toggle) {
    // Acts only when the toggle is on, so switching it off does not equip its aircraft. The
    // object's name is compared exactly, so renaming it in the scene stops this handler from
    // working.
    if (toggle && toggle->isOn() && toggle->gameObject()->name() == "Stealth Vehicle" &&
        m_hovrenAssembleScipt)
        m_hovrenAssembleScipt->SetVehicle("vehicle_1", eVehicleType::HIGHALTITUDE);
}

void FPUI::EquipVehicleAssault(engine::Toggle* toggle) {
    if (toggle && toggle->isOn() && toggle->gameObject()->name() == "Assault Vehicle" &&
        m_hovrenAssembleScipt)
        m_hovrenAssembleScipt->SetVehicle("vehicle_2", eVehicleType::LOWALITITUDE);
}

// The pointer to member picks which flag to write, so one body serves all the module handlers.
// Unlike the aircraft handlers it copies both states, so switching a toggle off also clears its
// flag.
void FPUI::Copy(engine::Toggle* toggle, bool HovrenAssemblyScript::*flag) {
    if (toggle && m_hovrenAssembleScipt) m_hovrenAssembleScipt.get()->*flag = toggle->isOn();
}

void FPUI::SelectCoolingMod(engine::Toggle* t) {
    Copy(t, &HovrenAssemblyScript::m_isCoolingModEquipped);
}
void FPUI::SelectedGuidedWarheadMod(engine::Toggle* t) {
    Copy(t, &HovrenAssemblyScript::m_isRocketModEquipped);
}
void FPUI::SelectNightVisionMod(engine::Toggle* t) {
    Copy(t, &HovrenAssemblyScript::m_isNightVisionEnabled);
}
void FPUI::SelectFLIRVisionMod(engine::Toggle* t) {
    Copy(t, &HovrenAssemblyScript::m_isFLIRVisionEnabled);
}
void FPUI::SelectFLIRBlackVisionMod(engine::Toggle* t) {
    Copy(t, &HovrenAssemblyScript::m_isFLIRBlackVisionEnabled);
}
void FPUI::SelectThermalVisionMod(engine::Toggle* t) {
    Copy(t, &HovrenAssemblyScript::m_isThermalVisionEnabled);
}
void FPUI::SelectECMMod(engine::Toggle* t) {
    Copy(t, &HovrenAssemblyScript::m_isJammerModEnabled);
}

void FPUI::SceneSelect(const std::string& sceneName) {
    m_SceneToLoad = sceneName;
}

void FPUI::GoToScene(const std::string&) {
    // Without an earlier SceneSelect this is the default name or the one set in the scene.
    engine::SceneManager::LoadScene(m_SceneToLoad);
}
