#pragma once
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Text.h"

class VehicleData;
class WeaponData;

/// Places the main camera at each aircraft class's altitude (Return), cycles weapons (W), resets (Escape).
class FOVTester : public engine::Behaviour {
public:
    std::shared_ptr<VehicleData> m_assaultData, m_reconData, m_stealthData;
    std::vector<std::shared_ptr<WeaponData>> m_weapons;
    engine::Ref<engine::Text> m_weaponName, m_vehicleName;
    bool IsTrue = false;
    /// The next aircraft class: 1 assault, 2 recon, 3 stealth.
    int m_index = 1;
    int m_weaponIndex = 0;
    float m_lastFOV = 0.0f;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void CycleVehicles();
    void CycleWeapon();
    void ResetToBase();
    void AdjustFOV(float newFOV);
    void SetWeapon();

private:
    void ChangeTo(int vehicleClass);
};
