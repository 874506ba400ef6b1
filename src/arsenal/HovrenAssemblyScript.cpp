/*
 * Builds the player's aircraft for a mission out of the in-mission records that GlobalManager
 * holds, and reports the start. JarvisWakeUp drives it: SetHovren copies the aircraft's figures
 * and fills m_weaponList, EnableConusmables turns equipped consumables into flags, and SetWeapons
 * mounts the listed weapons and applies those flags. An index in m_weaponList stands for the same
 * slot in the controller's m_WeaponList. Modifications are data whose effect names are looked up
 * in two tables of operations. Flags and lists are members, so they carry over between assemblies
 * until a step resets them.
 */
#include "arsenal/HovrenAssemblyScript.h"

#include <algorithm>
#include <functional>
#include <map>

#include "arsenal/VehicleModData.h"
#include "arsenal/WeaponModData.h"
#include "combat/hovren/HovrenWeaponScript.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/Extensions.h"
#include "core/persistence/ConsumableLoadOut.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/ObjectCopier.h"
#include "core/persistence/PlayerData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "missions/MissionCategoryName.h"
#include "missions/MissionData.h"
#include "missions/TutorialManager.h"
#include "store/ObjectRotateScript.h"

using MM = MessageManagerScript;
using Consumable = TypeInfoScript::ConsumableType;
using Group = TypeInfoScript::WeaponGroup;

namespace {

using VehicleOp = std::function<void(PlayerHovrenControllerScript&, float)>;
using WeaponOp = std::function<void(WeaponScript&, float)>;

/// The aircraft controller's operations that a vehicle mod may name.
const std::map<std::string, VehicleOp>& VehicleOps() {
    using C = PlayerHovrenControllerScript;
    // Built on the first call and shared after that. The keys must equal the effect names in the
    // mod data letter for letter, "TestModFucntion" included. ActivateVehicleMod passes over a
    // name that is not here, so a new operation works only once it has a row.
    static const std::map<std::string, VehicleOp> ops = {
        {"ActivateNightVision", [](C& c, float v) { c.ActivateNightVision(v); }},
        {"ActivateFLIR", [](C& c, float v) { c.ActivateFLIR(v); }},
        {"ActivateFLIRBlack", [](C& c, float v) { c.ActivateFLIRBlack(v); }},
        {"ActivateThermalVision", [](C& c, float v) { c.ActivateThermalVision(v); }},
        {"AntiRadarMod", [](C& c, float v) { c.AntiRadarMod(v); }},
        {"AntiInfraRedMod", [](C& c, float v) { c.AntiInfraRedMod(v); }},
        {"AntiVisualMod", [](C& c, float v) { c.AntiVisualMod(v); }},
        {"AntiJammerMod", [](C& c, float v) { c.AntiJammerMod(v); }},
        {"TestModFucntion", [](C& c, float v) { c.TestModFucntion(v); }},
    };
    return ops;
}

/// The weapon component's operations that a weapon mod may name.
const std::map<std::string, WeaponOp>& WeaponOps() {
    static const std::map<std::string, WeaponOp> ops = {
        {"CoolingMod", [](WeaponScript& w, float v) { w.CoolingMod(v); }},
        {"RateOfFireMod", [](WeaponScript& w, float v) { w.RateOfFireMod(v); }},
        {"GuidedWareheadMod", [](WeaponScript& w, float v) { w.GuidedWareheadMod(v); }},
        {"SetDamageBonus", [](WeaponScript& w, float v) { w.SetDamageBonus(v); }},
    };
    return ops;
}

using Global::GM;

// Without GlobalManager or its game data, a default-constructed GameDataManager supplies the
// factor, so the weapon set-up can still go on.
float Perk(Consumable type) {
    auto* gm = GM();
    if (gm && gm->m_gameData) return gm->m_gameData->GetPerkValue(type);
    return GameDataManager().GetPerkValue(type);
}

// True only for a Try_Before_Buy mission with m_consumableToTry set; EnableConusmables then
// applies effects without taking units.
bool TrialOfConsumables() {
    auto* gm = GM();
    const auto* mission = gm ? gm->m_CurrentSelectedMission.get() : nullptr;
    return mission && mission->m_missionCategory == eMissionCategory::Try_Before_Buy &&
           mission->m_consumableToTry;
}

std::string ClassName(eVehicleType type) {
    switch (type) {
        case eVehicleType::ASSAULT:
            return "ASSAULT";
        case eVehicleType::RECON:
            return "RECON";
        case eVehicleType::STEALTH:
            return "STEALTH";
        case eVehicleType::LOWALITITUDE:
            return "LOWALITITUDE";
        case eVehicleType::HIGHALTITUDE:
            return "HIGHALTITUDE";
        case eVehicleType::ANY:
            return "ANY";
        default:
            return "NONE";
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The assembly.

void HovrenAssemblyScript::JarvisWakeUp(PlayerHovrenControllerScript* controller) {
    auto* gm = GM();
    if (!m_dataWarehouse && gm) m_dataWarehouse = gm->m_dataWarehouse;
    if (controller) m_hovrenController = controller;
    if (!gm || !gm->m_inGamePlayerVehicle) {
        // A level started without a loadout keeps what its own content mounted.
        engine::Debug::LogError(
            "HovrenAssemblyScript: no in-mission aircraft to assemble; the level's own set-up stays");
        return;
    }
    // The order matters. SetHovren fills m_weaponList, which SetWeapons walks, and
    // EnableConusmables sets the flags that SetupWeapon reads while the weapons are mounted.
    // Mounting before the flags are set would leave this mission's weapons without their bonuses.
    SetHovren();
    EnableConusmables();
    SetWeapons();
    // SetHovren sets MyType, so this check has to follow it. The vision flags below are
    // independent: with two of them set, both mods are applied, in this order.
    if (auto* c = m_hovrenController.get(); c && c->MyType == eVehicleType::STEALTH)
        SetUpVehicleMods("vehicle_mod_2");
    if (m_isNightVisionEnabled) SetUpVehicleMods("vehicle_mod_1");
    if (m_isFLIRVisionEnabled) SetUpVehicleMods("vehicle_mod_3");
    if (m_isFLIRBlackVisionEnabled) SetUpVehicleMods("vehicle_mod_4");
    if (m_isThermalVisionEnabled) SetUpVehicleMods("vehicle_mod_5");
    if (auto* stats = StatManagerScript::Instance()) stats->ClearStats();
    ReportAssembly();
    if (gm->m_IsPVP)
        SendKVAforPVPmissionsStart();
    else
        SendKVAOnMisssionStart();
}

// Clones the in-mission aircraft and replaces its health with the figure for the player's level;
// the clone keeps that figure out of the shared record. Null means there was nothing to clone. Any
// other gap, such as no loadout, level 0 or no table, returns the clone with the health it had.
std::shared_ptr<VehicleData> HovrenAssemblyScript::GetVehicleWithPlayerRequirements() const {
    auto* gm = GM();
    if (!gm) return nullptr;
    auto copy = ObjectCopier::Clone(gm->m_inGamePlayerVehicle);
    if (!copy) return nullptr;
    auto loadout = gm->m_playerProfile ? gm->m_playerProfile->GetVehicleLoadoutForKey(copy->m_key) : nullptr;
    const int level = loadout ? loadout->VehicleLevel : 0;
    auto* warehouse = Warehouse();
    if (level <= 0 || !warehouse) return copy;
    auto catalogue = warehouse->m_vehicleDataManager.GetVehicleForKey(copy->m_key);
    auto table =
        catalogue
            ? warehouse->m_vehicleProgressionManager.GetVehicleProgressionDataForKey(catalogue->m_xpTableKey)
            : nullptr;
    if (!table) return copy;
    // At level 3, a table value of 450 becomes the base health; a value of 0 leaves the record's
    // own health and logs an error.
    const float health = table->GetHealthData(level);
    // A level the table has no row for would fly with no health at all; the catalogue health stands in.
    if (health > 0)
        copy->m_baseHealth = health;
    else
        engine::Debug::LogError("HovrenAssemblyScript: table " + table->m_vehicleTableKey +
                                " has no health for level " + std::to_string(level) +
                                "; the catalogue health stays");
    return copy;
}

void HovrenAssemblyScript::SetHovren() {
    auto* controller = m_hovrenController.get();
    if (!controller) return;
    const auto record = GetVehicleWithPlayerRequirements();
    if (!record) {
        engine::Debug::LogError("HovrenAssemblyScript: no in-mission aircraft to assemble");
        return;
    }
    const eVehicleType type = record->m_myType;
    const int t = static_cast<int>(type);
    // A type outside this range leaves the controller's figures as they were, though the ambient
    // sound is still attached below. The switch relies on this test: its default branch stands for
    // the two altitude classes, so a new enumerator placed inside the range would be built as one
    // of them.
    if (t >= static_cast<int>(eVehicleType::ASSAULT) && t <= static_cast<int>(eVehicleType::HIGHALTITUDE)) {
        controller->MyType = type;
        controller->BaseDamage = record->m_baseDamage;
        controller->BaseAltitude = record->m_baseAltitude;
        controller->RangeRadius = record->m_detectionRadius;
        controller->VehicleKey = record->m_key;
        controller->SetBaseHealth(record->m_baseHealth);
        if (auto* weapons = controller->CounterMeasureController())
            weapons->SetUserFlares(record->m_flareCapacity);
        // The orbit speed goes to the aircraft's parent, since the rotator is looked for on that
        // object; an aircraft without such a parent skips it.
        if (auto* parent = controller->transform()->parent())
            if (auto* rotator = parent->gameObject()->GetComponent<ObjectRotateScript>())
                rotator->SetOrbitSpeed(record->m_orbitSpeed);
        switch (type) {
            case eVehicleType::ASSAULT:
                BuildWeaponList(*record);
                break;
            case eVehicleType::RECON:
                break;  // keeps the weapons of the previous set-up
            case eVehicleType::STEALTH:
                controller->AddDurevovStealthScript();
                BuildWeaponList(*record);
                break;
            default:  // low and high altitude
                controller->BaseProximity = record->m_baseProximity;
                BuildWeaponList(*record);
                // In this switch only the altitude classes apply the mods listed in the record;
                // STEALTH gets its fixed mod from JarvisWakeUp.
                for (const auto& mod : record->m_enabledMods)
                    if (!mod.empty()) SetUpVehicleMods(mod);
        }
    }
    AttachAmbientSound(*record);
}

// Expects m_hovrenController to be set, which SetHovren has checked. The controller's list gets
// one empty reference per key, so SetWeapons can assign by index and a weapon that fails to load
// leaves a gap instead of shifting the others.
void HovrenAssemblyScript::BuildWeaponList(const VehicleData& record) {
    m_weaponList = GetWeaponsListForVehicle(record.m_key);
    m_hovrenController->m_WeaponList.assign(m_weaponList.size(), engine::Ref<engine::GameObject>());
}

std::vector<std::string> HovrenAssemblyScript::GetWeaponsListForVehicle(const std::string& vehicleKey) const {
    std::vector<std::string> keys;
    auto* gm = GM();
    auto* warehouse = Warehouse();
    auto vehicle = warehouse ? warehouse->m_vehicleDataManager.GetVehicleForKey(vehicleKey) : nullptr;
    if (!vehicle || !gm) return keys;
    const auto& records = gm->m_inGamePlayerWeapons;
    // The catalogue gives just the number of slots; the keys come from the in-mission records. The
    // shorter list ends the loop, so two slots and three records give at most two keys. A null
    // record is skipped and later keys move up: a gun, a null and a rocket become gun and rocket
    // at indexes 0 and 1.
    for (std::size_t i = 0; i < vehicle->m_weaponSlots.size() && i < records.size(); ++i)
        if (records[i]) keys.push_back(records[i]->m_key);
    return keys;
}

void HovrenAssemblyScript::AttachAmbientSound(const VehicleData& record) {
    if (record.ambientSND.empty()) return;
    // The old sound is destroyed further down, after this load has succeeded, so a failed load
    // keeps the sound already attached.
    auto* sound = engine::Resources::Load<engine::GameObject>(kSoundsFolder + record.ambientSND);
    if (!sound) return;
    // An altitude switch attaches the new aircraft's sound in place of the old one, not beside it.
    if (m_ambientSound) engine::Object::Destroy(m_ambientSound.get());
    m_ambientSound = engine::Instantiate(sound, m_hovrenController->transform());
}

// ---------------------------------------------------------------------------------------------------------
// Consumables.

void HovrenAssemblyScript::EnableConusmables() {
    // The component outlives the mission: each mission starts from its own consumables only.
    m_improveMGDamage = m_improveRocketDmg = m_improveMissileDmg = m_improveCannonROF = false;
    m_enableAirStrike = m_enableNuke = false;
    auto* gm = GM();
    if (!gm) return;
    const bool trial = TrialOfConsumables();
    auto profile = gm->m_playerProfile;
    for (const Consumable type : gm->m_equippedConsumables) {
        // Active consumables and trial missions skip both the stock test and the charge, and go
        // straight to the switch. Each list entry is charged by itself, so a passive type equipped
        // twice asks for two units although its flag only says yes or no.
        if (!GlobalManager::IsActiveConsumable(type) && !trial) {
            // A passive consumable works only when a unit was taken for this mission.
            if (!profile || profile->GetConsumableCount(type) <= 0) {
                engine::Debug::LogWarning("HovrenAssemblyScript: no unit of consumable " +
                                          ConsumableLoadOut::TypeName(type) +
                                          " left; its effect is not applied");
                continue;
            }
            profile->UseConsumable(type, 1);
        }
        switch (type) {
            case Consumable::LA_ROCKETDAMAGE:
                m_improveRocketDmg = true;
                break;
            case Consumable::LA_MGDAMAGE:
                m_improveMGDamage = true;
                break;
            case Consumable::LA_MISSILESTRIKE:
                m_enableAirStrike = true;
                break;
            case Consumable::HA_MISSILEDAMAGE:
                m_improveMissileDmg = true;
                break;
            case Consumable::HA_RAPIDCANNON:
                m_improveCannonROF = true;
                break;
            // The names cross here: HA_AIRSTRIKE sets m_enableNuke, while m_enableAirStrike
            // belongs to LA_MISSILESTRIKE. EnableActiveConsumables and ReportAssembly depend on
            // the same pairing.
            case Consumable::HA_AIRSTRIKE:
                m_enableNuke = true;
                break;
            default:
                break;
        }
    }
}

// Needs the flags from EnableConusmables, so it must run after them; JarvisWakeUp does not call
// it. The passive flags play no part here, since they take effect in ApplyPassiveConsumableEffect.
void HovrenAssemblyScript::EnableActiveConsumables() {
    if (m_enableAirStrike) MM::InitializeSpecialWeaponEvent("AirStrike", 1, nullptr, nullptr);
    if (m_enableNuke) MM::InitializeSpecialWeaponEvent("SOLCannon", 2, nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// Weapons.

void HovrenAssemblyScript::SetWeapons() {
    auto* controller = m_hovrenController.get();
    if (!controller) return;
    auto* gm = GM();
    // Sent before anything is mounted, so the deactivation goes out ahead of the activation events
    // of the new weapons.
    MM::PlayerWeaponDeActivatedEvent();
    // A copy of the vector, so a change to GlobalManager's list during the events below cannot
    // disturb the loop. The records themselves are still shared.
    const auto snapshot = gm ? gm->m_inGamePlayerWeapons : GlobalManager::WeaponList();
    if (controller->m_WeaponList.size() < m_weaponList.size())
        controller->m_WeaponList.resize(m_weaponList.size());
    for (std::size_t i = 0; i < m_weaponList.size(); ++i) {
        for (const auto& record : snapshot) {
            // Records are matched by key, not by index, because null records were skipped when the
            // keys were gathered and the two lists need not line up.
            if (!record || record->m_key != m_weaponList[i]) continue;
            auto* weaponTemplate =
                engine::Resources::Load<engine::GameObject>(kWeaponsFolder + record->TemplateName());
            // A slot fresh from BuildWeaponList stays empty in this case, and ReportAssembly
            // prints it as "nothing mounted"; the other slots are still filled.
            if (!weaponTemplate) {
                engine::Debug::LogError("HovrenAssemblyScript: no weapon template " +
                                        std::string(kWeaponsFolder) + record->TemplateName() + " for " +
                                        record->m_key);
                continue;
            }
            // The weapon rides on the aircraft, as a weapon placed in a level does.
            auto* weapon = engine::Instantiate(weaponTemplate, controller->transform());
            weapon->SetName(record->TemplateName());
            weapon->SetLayer(controller->gameObject()->layer());
            controller->m_WeaponList[i] = weapon;
            const Group g = record->m_myType;
            // For these groups the record's figures replace the template's. A weapon of another
            // group is mounted and announced with the figures its template came with.
            if (auto* script = weapon->GetComponent<WeaponScript>();
                script && (g == Group::Machinegun || g == Group::Cannon || g == Group::Rocket ||
                           g == Group::Missile || g == Group::Bomb || g == Group::AMR))
                SetupWeapon(*record, *script);
            if (auto* instigator = weapon->GetComponent<InstigatorScript>())
                instigator->SetInstigator(controller->gameObject());
            MM::PlayerWeaponActivatedEvent(static_cast<int>(i), record->TemplateName(), weapon);
        }
    }
    // Selects the last slot: three weapons give index 2. The cast comes before the subtraction, so
    // an empty list gives -1 and not a huge unsigned number.
    MM::PlayerSelectWeaponEvent(static_cast<int>(m_weaponList.size()) - 1);
    auto* tutorial = SingletonManager<TutorialManager>::Get();
    if (!tutorial || tutorial->CurrentState() > TutorialManager::CINE_COMMANDCENTER_DESC_2)
        MM::PlayerWeaponUnbuyEvent();
}

void HovrenAssemblyScript::SetupWeapon(const WeaponData& record, WeaponScript& weapon) const {
    weapon.m_Silvete = record.m_iconName + "Silvete";
    weapon.m_OverheatTime = record.m_overheatTime;
    weapon.m_ReloadTime = record.m_reloadTime;
    weapon.m_CooldownTime = record.m_coolDownTime;
    weapon.m_ClipSize = record.m_clipSize;
    weapon.m_currentClipAmmo = record.m_clipSize;
    weapon.m_baseDamage = record.m_projDamage;
    weapon.m_explosionDmg = record.m_areaDamage;
    weapon.m_aoe = record.m_aoe;
    weapon.m_WeaponName = record.m_name;
    weapon.m_WeaponType = WeaponScript::WeaponGroupName(record.m_myType);
    auto* profile = weapon.HovrenWeaponScriptRef();
    if (!profile) profile = weapon.gameObject()->GetComponent<HovrenWeaponScript>();
    if (profile) profile->m_criticalStrikeChance = record.m_critcalChance;
    weapon.m_criticalDamage = record.m_criticalDamage;
    weapon.m_MaxAccuracy = record.m_maxAccuracy;
    // Has to come last: the effect multiplies figures that the lines above assign, so an earlier
    // call would be overwritten. m_RateOfFire is not assigned here, so its bonus works on the
    // value the weapon already had.
    ApplyPassiveConsumableEffect(weapon, record);
}

// Multiplies in place, so it must run once per freshly set up weapon: with a factor of 1.5, damage
// 40 becomes 60, and a second run would make it 90. Rockets and missiles gain direct and explosion
// damage, machine guns direct damage and cannons rate of fire; bombs and the remaining groups gain
// nothing.
void HovrenAssemblyScript::ApplyPassiveConsumableEffect(WeaponScript& weapon,
                                                        const WeaponData& record) const {
    switch (record.m_myType) {
        case Group::Machinegun:
            if (m_improveMGDamage) weapon.m_baseDamage *= Perk(Consumable::LA_MGDAMAGE);
            break;
        case Group::Cannon:
            if (m_improveCannonROF) weapon.m_RateOfFire *= Perk(Consumable::HA_RAPIDCANNON);
            break;
        case Group::Rocket:
            if (m_improveRocketDmg) {
                weapon.m_baseDamage *= Perk(Consumable::LA_ROCKETDAMAGE);
                weapon.m_explosionDmg *= Perk(Consumable::LA_ROCKETDAMAGE);
            }
            break;
        case Group::Missile:
            if (m_improveMissileDmg) {
                weapon.m_baseDamage *= Perk(Consumable::HA_MISSILEDAMAGE);
                weapon.m_explosionDmg *= Perk(Consumable::HA_MISSILEDAMAGE);
            }
            break;
        default:
            break;
    }
}

// Changes the list of keys alone; the weapon is mounted at the next SetWeapons. A key already
// listed is not added again. The next BuildWeaponList replaces the list, and additions with it.
void HovrenAssemblyScript::AddWeapon(const std::string& key) {
    if (std::find(m_weaponList.begin(), m_weaponList.end(), key) == m_weaponList.end())
        m_weaponList.push_back(key);
}

// Later keys move down one index, while the controller's m_WeaponList is left as it is until the
// weapons are set up again. An unknown key changes nothing.
void HovrenAssemblyScript::RemoveWeapon(const std::string& key) {
    if (auto it = std::find(m_weaponList.begin(), m_weaponList.end(), key); it != m_weaponList.end())
        m_weaponList.erase(it);
}

std::vector<std::shared_ptr<WeaponData>> HovrenAssemblyScript::GetWeaponWithPlayerRequirements(
    const std::vector<std::string>& keys) {
    std::vector<std::shared_ptr<WeaponData>> out;
    auto* gm = GM();
    auto* warehouse = Warehouse();
    if (!gm || !warehouse) return out;
    if (!m_playerProfile) m_playerProfile = gm->m_playerProfile;
    // Stops at the shorter of the two lists: three in-mission weapons and two keys give two
    // results. Only the number of in-mission weapons counts here; the results are looked up by the
    // given keys. A weapon without a loadout is asked for with null upgrades.
    for (std::size_t i = 0; i < gm->m_inGamePlayerWeapons.size() && i < keys.size(); ++i) {
        auto owned = m_playerProfile ? m_playerProfile->GetWeaponLoadoutForKey(keys[i]) : nullptr;
        out.push_back(warehouse->m_weaponDataManager.GetWeaponWithUpgrade(
            keys[i], owned ? owned->WeaponUpgrades.get() : nullptr));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------------------
// Modifications.

bool HovrenAssemblyScript::IsVechicleMehodValid(const std::string& name) {
    // Guards the at() call in ActivateVehicleMod, which would throw std::out_of_range for a name
    // that is not in the table.
    return VehicleOps().count(name) > 0;
}

bool HovrenAssemblyScript::IsWeaponMehodValid(const std::string& name) {
    return WeaponOps().count(name) > 0;
}

// An unknown key or a missing warehouse logs nothing here, so a misspelt mod key shows only as a
// missing effect.
void HovrenAssemblyScript::SetUpVehicleMods(const std::string& key) {
    auto* warehouse = Warehouse();
    if (!warehouse) return;
    if (auto mod = warehouse->m_modDataManager.GetVehicleModForKey(key)) ActivateVehicleMod(*mod);
}

void HovrenAssemblyScript::SetUpWeaponMods(const std::string& key, WeaponScript* weapon) {
    auto* warehouse = Warehouse();
    if (!warehouse || !weapon) return;
    if (auto mod = warehouse->m_modDataManager.GetWeaponModForKey(key)) ActivateWeaponMod(*mod, *weapon);
}

void HovrenAssemblyScript::ActivateVehicleMod(const VehicleModData& mod) {
    auto* controller = m_hovrenController.get();
    if (!controller) return;
    // Effects run in the order of the list; a null entry or an unknown name is skipped and the
    // rest still run.
    for (const auto& effect : mod.m_methodInfo)
        if (effect && IsVechicleMehodValid(effect->m_key))
            VehicleOps().at(effect->m_key)(*controller, effect->m_value);
}

void HovrenAssemblyScript::ActivateWeaponMod(const WeaponModData& mod, WeaponScript& weapon) {
    for (const auto& effect : mod.m_methodInfo)
        if (effect && IsWeaponMehodValid(effect->m_key))
            WeaponOps().at(effect->m_key)(weapon, effect->m_value);
}

// ---------------------------------------------------------------------------------------------------------
// Developer shortcut and report.

WarehouseData* HovrenAssemblyScript::Warehouse() const {
    if (m_dataWarehouse) return m_dataWarehouse.get();
    auto* gm = GM();
    return gm ? gm->m_dataWarehouse.get() : nullptr;
}

void HovrenAssemblyScript::SetVehicle(const std::string& key, eVehicleType type) {
    if (!key.empty()) m_vehicleKey = key;
    auto* gm = GM();
    if (!gm) return;
    gm->AddVehicleToInventory(key);
    gm->SetEquippedHAORLAVehicle(key, type);
}

void HovrenAssemblyScript::ReportAssembly() const {
    const auto* controller = m_hovrenController.get();
    if (!controller) return;
    std::string line = "HovrenAssemblyScript: assembled " + controller->VehicleKey + ", class " +
                       ClassName(controller->MyType) + ", health " +
                       std::to_string(static_cast<int>(controller->BaseHealth()));
    // Walks the controller's list, not the key list, so it shows what is mounted. A slot beyond
    // the keys prints "?" and an empty one "nothing mounted", as in "slot 1: rocket (nothing
    // mounted)".
    for (std::size_t i = 0; i < controller->m_WeaponList.size(); ++i) {
        const auto* weapon = controller->m_WeaponList[i].get();
        line += "; slot " + std::to_string(i) + ": " + (i < m_weaponList.size() ? m_weaponList[i] : "?") +
                " (" + (weapon ? weapon->name() : std::string("nothing mounted")) + ")";
    }
    std::string perks;
    auto add = [&perks](bool on, const char* name) {
        if (on) perks += (perks.empty() ? "" : ", ") + std::string(name);
    };
    add(m_improveRocketDmg, "LA_ROCKETDAMAGE");
    add(m_improveMGDamage, "LA_MGDAMAGE");
    add(m_enableAirStrike, "LA_MISSILESTRIKE");
    add(m_improveMissileDmg, "HA_MISSILEDAMAGE");
    add(m_improveCannonROF, "HA_RAPIDCANNON");
    add(m_enableNuke, "HA_AIRSTRIKE");
    line += "; perks: " + (perks.empty() ? std::string("none") : perks);
    engine::Debug::Log(line);
}

ENGINE_COMPONENT(HovrenAssemblyScript) {
    type.Field("m_dataWarehouse", &HovrenAssemblyScript::m_dataWarehouse)
        .Field("m_isNightVisionEnabled", &HovrenAssemblyScript::m_isNightVisionEnabled)
        .Field("m_isFLIRVisionEnabled", &HovrenAssemblyScript::m_isFLIRVisionEnabled)
        .Field("m_isFLIRBlackVisionEnabled", &HovrenAssemblyScript::m_isFLIRBlackVisionEnabled)
        .Field("m_isThermalVisionEnabled", &HovrenAssemblyScript::m_isThermalVisionEnabled);
}

// ---------------------------------------------------------------------------------------------------------
// Mission-start reports.

namespace {

/// Weapons as key "." threat rating into the slots; a slot past the list goes out empty.
void WeaponSlots(const GlobalManager::WeaponList& weapons, std::initializer_list<std::string*> slots) {
    // The given slots are all written, with an empty string where there is no weapon, because the
    // PvP sends reuse one event: skipping a slot would leave the previous aircraft's weapon in it.
    // A key "gun" with rating 12 goes out as "gun.12".
    std::size_t i = 0;
    for (std::string* slot : slots) {
        const auto* w = i < weapons.size() ? weapons[i].get() : nullptr;
        *slot = w ? w->m_key + "." + std::to_string(w->m_threatRating) : std::string();
        ++i;
    }
}

}  // namespace

void HovrenAssemblyScript::SendKVAOnMisssionStart() {
    auto* gm = GM();
    auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
    // Without a mission no event is sent. Without an equipped vehicle it still goes out, with
    // Param_1 left as constructed.
    if (!mission) return;
    KVAEvent e;
    e.EventName = "PVE_Mission_Start";
    e.Param_0 = MissionCategoryName(mission->m_missionCategory) + "." + mission->m_key;
    if (const auto& vehicle = gm->m_currentEquippedVehicle)
        e.Param_1 = vehicle->m_key + "." + std::to_string(vehicle->m_baseThreatRating);
    WeaponSlots(gm->m_currentVehicleEquippedWeaponsData, {&e.Param_2, &e.Param_3, &e.Param_4});
    e.Param_5 = std::to_string(mission->m_requiredThreatRating);
    gm->FillProfileTail(e);
    e.SendEvent();
}

void HovrenAssemblyScript::SendKVAforPVPmissionsStart() {
    auto* gm = GM();
    if (!gm) return;
    // Counted and saved before the profile test, so a match counts even when no event can be sent.
    ++gm->PVPPlayedCount;
    DataSaveUtility::Instance().SetInt("pvpcount", gm->PVPPlayedCount);
    auto profile = gm->m_playerProfile;
    if (!profile) return;
    auto* warehouse = gm->m_dataWarehouse.get();
    auto catalogue = [warehouse](const PlayerProfile::VehicleRef& loadout) {
        return warehouse && loadout ? warehouse->m_vehicleDataManager.GetVehicleForKey(loadout->VehicleKey)
                                    : nullptr;
    };
    const auto ha = profile->EquippedHAVehicle();
    const auto la = profile->EquippedLAVehicle();
    const std::string opponent =
        std::to_string(gm->GetUserPVPBaseThreatRating(gm->m_currentOpponentProfile.get()));

    // One record for the three sends: what a later send leaves unset keeps the earlier value.
    KVAEvent e;
    e.EventName = "PVP_Mission_Start";
    e.Param_0 = gm->PvpLeagueName();
    e.Param_1 = Extensions::ToUnit(gm->GetThreatRatingForLoadout(catalogue(ha).get(), true) +
                                       gm->GetThreatRatingForLoadout(catalogue(la).get(), true),
                                   2);
    e.Param_2 = opponent;
    e.Param_3 = std::to_string(profile->m_pvpVictoryPoints);
    e.Param_4 = gm->m_currentOpponentProfile
                    ? std::to_string(gm->m_currentOpponentProfile->m_pvpVictoryPoints)
                    : std::string();
    gm->FillProfileTail(e);
    e.SendEvent();
    const std::pair<const char*, PlayerProfile::VehicleRef> sides[] = {{"PVP_Mission_Start_Stats_HA", ha},
                                                                       {"PVP_Mission_Start_Stats_LA", la}};
    for (const auto& [name, loadout] : sides) {
        const auto vehicle = catalogue(loadout);
        const std::string key = loadout ? loadout->VehicleKey : std::string();
        e.EventName = name;
        e.Param_0 = gm->PvpLeagueName();
        // Without a loadout the text is ".0", from an empty key and rating 0.
        e.Param_1 = key + "." + std::to_string(vehicle ? vehicle->m_baseThreatRating : 0);
        WeaponSlots(gm->PvpVehicleWeapons(key), {&e.Param_2, &e.Param_3, &e.Param_4});
        // Here Param_5 carries the opponent's rating, which Param_2 held in the first send;
        // Param_2 now holds a weapon.
        e.Param_5 = opponent;
        gm->FillProfileTail(e);
        e.SendEvent();
    }
}
