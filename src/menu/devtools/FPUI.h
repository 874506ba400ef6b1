#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Toggle.h"

class HovrenAssemblyScript;

/// A test flight's set-up: the aircraft and the modules, chosen by toggles, then the scene.
class FPUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_gameData;
    engine::Ref<HovrenAssemblyScript> m_hovrenAssembleScipt;
    std::string m_SceneToLoad = "Assult_Layout_Easy";

    void Start() override;
    void EquipVehicleStealth(engine::Toggle* toggle);
    void EquipVehicleAssault(engine::Toggle* toggle);
    void SelectCoolingMod(engine::Toggle* toggle);
    void SelectedGuidedWarheadMod(engine::Toggle* toggle);
    void SelectNightVisionMod(engine::Toggle* toggle);
    void SelectFLIRVisionMod(engine::Toggle* toggle);
    void SelectFLIRBlackVisionMod(engine::Toggle* toggle);
    void SelectThermalVisionMod(engine::Toggle* toggle);
    void SelectECMMod(engine::Toggle* toggle);
    void SceneSelect(const std::string& sceneName);
    /// Loads the stored scene; the argument is not read.
    void GoToScene(const std::string& sceneName);

private:
    void Copy(engine::Toggle* toggle, bool HovrenAssemblyScript::*flag);
};
