#pragma once
#include <memory>
#include <string>
#include <vector>

#include "arsenal/VehicleData.h"
#include "arsenal/WeaponData.h"
#include "engine/Engine.h"

class PlayerHovrenControllerScript;
class PlayerProfile;
class VehicleModData;
class WarehouseData;
class WeaponModData;
class WeaponScript;

/// Turns the player's loadout into the aircraft that flies a mission: class set-up, consumable effects,
/// weapons made from their records, modifications and a fresh statistics table. Sits on the persistent
/// object of the scene hand-off record; the aircraft controller hands itself over on its first frame.
class HovrenAssemblyScript : public engine::Behaviour {
public:
    engine::Ref<WarehouseData> m_dataWarehouse;
    engine::Ref<PlayerHovrenControllerScript> m_hovrenController;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::string m_vehicleKey;
    std::vector<std::string> m_weaponList;  ///< the keys to mount, one per weapon slot
    bool m_isRocketModEquipped = false;
    bool m_isCoolingModEquipped = false;
    bool m_isNightVisionEnabled = true;
    bool m_isFLIRVisionEnabled = true;
    bool m_isFLIRBlackVisionEnabled = true;
    bool m_isThermalVisionEnabled = true;
    bool m_isJammerModEnabled = true;
    bool m_improveMGDamage = false;
    bool m_improveRocketDmg = false;
    bool m_improveMissileDmg = false;
    bool m_improveCannonROF = false;
    bool m_enableAirStrike = false;
    bool m_enableNuke = false;
    /// The ambient sound the last class set-up attached; an altitude switch replaces it.
    engine::Ref<engine::GameObject> m_ambientSound;

    static constexpr const char* kWeaponsFolder = "Prefabs/GameObjects/Weapons/";
    static constexpr const char* kSoundsFolder = "Prefabs/GameObjects/Sounds/";

    /// The whole assembly, once per level; an empty controller keeps the stored one.
    void JarvisWakeUp(PlayerHovrenControllerScript* controller);
    /// The class set-up from the mission's aircraft record.
    void SetHovren();
    /// Makes, configures and announces the weapons of `m_weaponList`.
    void SetWeapons();
    /// Sets the effect flags of the equipped consumables and takes one unit of each passive one.
    void EnableConusmables();
    void SetUpVehicleMods(const std::string& key);
    void SetUpWeaponMods(const std::string& key, WeaponScript* weapon);
    /// Developer shortcut: owns and equips the aircraft as the high- or low-altitude one.
    void SetVehicle(const std::string& key, eVehicleType type);
    void EnableActiveConsumables();
    /// "PVE_Mission_Start": the mission, the aircraft and its weapons as key "." threat rating.
    void SendKVAOnMisssionStart();
    /// Counts the PvP match (kept under "pvpcount"), then "PVP_Mission_Start" and the two aircrafts'
    /// "PVP_Mission_Start_Stats_HA" and "_LA", all tagged "PVP_" + that count.
    void SendKVAforPVPmissionsStart();
    void AddWeapon(const std::string& key);
    void RemoveWeapon(const std::string& key);
    void ToggleRocketMod(bool on) { m_isRocketModEquipped = on; }
    void ToggleCoolingMod(bool on) { m_isCoolingModEquipped = on; }
    void ToggleNightVision(bool on) { m_isNightVisionEnabled = on; }
    void ToggleFLIRVision(bool on) { m_isFLIRVisionEnabled = on; }
    void ToggleFLIRBlackVision(bool on) { m_isFLIRBlackVisionEnabled = on; }
    void ToggleThermalVision(bool on) { m_isThermalVisionEnabled = on; }
    void ToggleJammerMod(bool on) { m_isJammerModEnabled = on; }

    /// A copy of the mission's aircraft with the health of its owned level.
    std::shared_ptr<VehicleData> GetVehicleWithPlayerRequirements() const;
    /// The keys of the mission's weapon records, by position, one per weapon slot of the aircraft.
    std::vector<std::string> GetWeaponsListForVehicle(const std::string& vehicleKey) const;
    void SetupWeapon(const WeaponData& record, WeaponScript& weapon) const;
    void ApplyPassiveConsumableEffect(WeaponScript& weapon, const WeaponData& record) const;
    void ActivateVehicleMod(const VehicleModData& mod);
    void ActivateWeaponMod(const WeaponModData& mod, WeaponScript& weapon);
    static bool IsVechicleMehodValid(const std::string& name);
    static bool IsWeaponMehodValid(const std::string& name);
    /// For each mission weapon slot, the record of the i-th key with the player's owned upgrades.
    std::vector<std::shared_ptr<WeaponData>> GetWeaponWithPlayerRequirements(
        const std::vector<std::string>& keys);

private:
    /// The scene's catalogue, else the game state's.
    WarehouseData* Warehouse() const;
    void AttachAmbientSound(const VehicleData& record);
    void BuildWeaponList(const VehicleData& record);
    /// One line naming the class, health, the weapon of each slot and the perks applied.
    void ReportAssembly() const;
};
