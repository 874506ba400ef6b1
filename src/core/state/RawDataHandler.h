#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/persistence/PlayerProfile.h"
#include "engine/Engine.h"
#include "missions/MissionManagerScript.h"

class CannonData;
class MGWeaponData;
class MissileLauncherData;
class WarehouseData;
class WeaponData;

/// Carries across scene changes which menu screen opens next, on the persistent object that also holds
/// the Hovren's assembly.
class RawDataHandler : public engine::Behaviour {
public:
    /// The menu screen the menu's root opens next; empty means the home screen.
    std::string ForceState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    /// The catalogue the lookups below read.
    engine::Ref<WarehouseData> m_dataWarehouse;

    static RawDataHandler* Instance() { return m_Instance.get(); }
    static void SetInstance(RawDataHandler* handler) { m_Instance = handler; }

    void Awake() override;
    /// A campaign level ended: the menu opens the result screen.
    void OnGameEnd(MissionManagerScript::MissionState state);
    void SetUpDefaultDataForPlayer() {}

    /// The catalogue's first machine gun, cannon or missile launcher; none without one.
    std::shared_ptr<MGWeaponData> GetMachineGun() const;
    std::shared_ptr<CannonData> GetCannon() const;
    std::shared_ptr<MissileLauncherData> GetMissile() const;
    /// The starting cannon and rockets.
    std::vector<std::shared_ptr<WeaponData>> GetEquippedWeapons() const;
    /// The catalogue weapon of each key, in order; unknown keys are left out.
    std::vector<std::shared_ptr<WeaponData>> GetEquippedWeapons(const std::vector<std::string>& keys) const;

private:
    static inline engine::Ref<RawDataHandler> m_Instance;
};
