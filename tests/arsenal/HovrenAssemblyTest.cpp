/*
 * Tests how the player's aircraft is put together at mission start from the catalogue, the profile
 * and the equipped loadout. The fixture builds the game state and an inactive aircraft rig; Fly
 * activates the rig, which sets off the assembly of class, health, weapons, mods and perks.
 * Changes to the loadout therefore come before Fly, while cases about a single step call that step
 * on the assembly directly. Results are read from the rig's components, from the recorded weapon
 * events and from the log. Other cases cover analytics, consumable units, aircraft XP and
 * switching aircraft.
 */
#include "ArsenalTest.h"
#include "arsenal/HovrenAssemblyScript.h"
#include "arsenal/VehicleModData.h"
#include "combat/hovren/DurevoVtealthFunctionality.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/hovren/PlayerWeaponControllerScript.h"
#include "combat/units/HealthScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/weapons/InstigatorScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/persistence/ObjectCopier.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engine/rendering/Camera.h"
#include "missions/MissionData.h"
#include "missions/TutorialManager.h"
#include "services/NativePlugins.h"
#include "store/ObjectRotateScript.h"

namespace {

using engine::GameObject;
using MM = MessageManagerScript;
using C = TypeInfoScript::ConsumableType;

/// A level's aircraft rig, the persistent assembly and a game state holding the built-in catalogue and a
/// first-game profile (low-altitude aircraft veh_low1 equipped for the mission).
class HovrenAssemblyTest : public arsenaltest::ArsenalTest {
protected:
    // The order follows the dependencies: the catalogue is loaded first, then a profile exists for
    // the defaults to fill, and only then can an aircraft be equipped from both.
    void SetUp() override {
        ArsenalTest::SetUp();
        engine::Resources::SetRoot(std::string(HOVREN_ASSETS_DIR) + "/Resources");
        gm = GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
        ASSERT_TRUE(gm->m_dataWarehouse);
        gm->m_dataWarehouse->m_weaponDataManager.RefreshWeaponData();
        gm->m_playerProfile = std::make_shared<PlayerProfile>();
        gm->SetDefaultDataForPlayer();
        // Equipping also fills the mission's aircraft and weapon records. Cases change those
        // records before Fly without creating them.
        gm->SetEquippedHAORLAVehicle("veh_low1", eVehicleType::LOWALITITUDE);
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>();

        auto* raw = GameObject::Create("RawData");
        raw->AddComponent<RawDataHandler>();
        assembly = raw->AddComponent<HovrenAssemblyScript>();
        auto* stats = GameObject::Create("StatManager");
        stats->SetTag("StatManager");
        stats->AddComponent<StatManagerScript>();

        anchor = GameObject::Create("HovrenAnchor");
        anchor->AddComponent<ObjectRotateScript>();
        hovren = GameObject::Create("Hovren");
        // The rig stays inactive while its components and camera reference are added, so their
        // startup code runs in Fly, when everything is connected.
        hovren->SetActive(false);
        hovren->SetTag("Hovren");
        hovren->transform()->SetParent(anchor->transform(), false);
        health = hovren->AddComponent<HealthScript>();
        controller = hovren->AddComponent<PlayerHovrenControllerScript>();
        flares = hovren->AddComponent<PlayerWeaponControllerScript>();
        auto* pivot = GameObject::Create("MainCamera");
        pivot->transform()->SetParent(hovren->transform(), false);
        pivot->AddComponent<engine::Camera>();
        controller->m_CameraRef = pivot;
        // Records the selected slots and the "slot:name" of activated weapons. The numbers 1 and 2
        // identify the subscriptions and must match those used in TearDown.
        MM::PlayerSelectWeaponEventList.Subscribe(this, 1, [this](int slot) { selected.push_back(slot); });
        MM::PlayerWeaponActivatedEventList.Subscribe(
            this, 2, [this](int slot, const std::string& name, GameObject*) {
                activated.push_back(std::to_string(slot) + ":" + name);
            });
    }
    // The event lists outlive the fixture and the handlers hold its pointer, so they are removed
    // before the base class takes the engine down.
    void TearDown() override {
        MM::PlayerSelectWeaponEventList.Unsubscribe(this, 1);
        MM::PlayerWeaponActivatedEventList.Unsubscribe(this, 2);
        ArsenalTest::TearDown();
    }
    // Activates the rig and runs one short frame, after which the aircraft is assembled and its
    // weapons are mounted.
    void Fly() {
        hovren->SetActive(true);
        Frames(1, 0.02);
    }
    // Returns null for a slot beyond the list or an empty slot, so a case can test for a missing
    // weapon without checking the size first.
    WeaponScript* Mounted(std::size_t slot) const {
        if (slot >= controller->m_WeaponList.size() || !controller->m_WeaponList[slot]) return nullptr;
        return controller->m_WeaponList[slot]->GetComponent<WeaponScript>();
    }
    int Owned(C type) const { return gm->m_playerProfile->GetConsumableCount(type); }

    GlobalManager* gm = nullptr;
    HovrenAssemblyScript* assembly = nullptr;
    GameObject* anchor = nullptr;
    GameObject* hovren = nullptr;
    HealthScript* health = nullptr;
    PlayerHovrenControllerScript* controller = nullptr;
    PlayerWeaponControllerScript* flares = nullptr;
    std::vector<int> selected;
    std::vector<std::string> activated;
};

TEST_F(HovrenAssemblyTest, ALowAltitudeAircraftFliesWithItsRecordsWeaponsAndMods) {
    // Leaves a count from before the flight, so that the zero read at the end shows the assembly
    // has reset the statistics.
    StatManagerScript::Instance()->IncStat("FiredAny", 5);
    Fly();
    EXPECT_EQ(controller->MyType, eVehicleType::LOWALITITUDE);
    EXPECT_EQ(controller->VehicleKey, "veh_low1");
    EXPECT_FLOAT_EQ(health->m_HealthMax, 800) << "level 0 keeps the catalogue health";
    EXPECT_FLOAT_EQ(controller->BaseProximity, -40);
    EXPECT_EQ(flares->UserFlares(), 3);
    EXPECT_FLOAT_EQ(anchor->GetComponent<ObjectRotateScript>()->OrbitSpeed(), 1.5f);
    EXPECT_EQ(assembly->m_weaponList,
              (std::vector<std::string>{"mg_1_normal", "rocket_1_normal", "missile_1_normal"}));
    // The activation events arrive in slot order, one for each mounted weapon.
    EXPECT_EQ(activated,
              (std::vector<std::string>{"0:PlayerWeapon_MachineGun", "1:PlayerWeapon_RocketLauncher",
                                        "2:PlayerWeapon_Missile"}));
    // One selection is made, for the last mounted slot, and not one per weapon.
    EXPECT_EQ(selected, std::vector<int>{2});
    for (std::size_t i = 0; i < 3; ++i) {
        auto* w = Mounted(i);
        ASSERT_NE(w, nullptr) << i;
        // The instigator must be the aircraft itself and not the weapon object, so that a hit can
        // be traced to the player.
        EXPECT_EQ(w->gameObject()->GetComponent<InstigatorScript>()->GetInstigator(), hovren);
        EXPECT_EQ(w->transform()->parent(), hovren->transform());
    }
    EXPECT_EQ(Mounted(1)->m_WeaponType, "Rocket");
    EXPECT_EQ(Mounted(1)->m_WeaponName, "Rockets");
    EXPECT_EQ(Mounted(1)->m_ClipSize, 4);
    // The weapon starts with a full clip: the current ammunition equals the clip size.
    EXPECT_EQ(Mounted(1)->m_currentClipAmmo, 4);
    EXPECT_FLOAT_EQ(Mounted(0)->m_OverheatTime, 6);
    EXPECT_EQ(Mounted(0)->m_Silvete, "mg_1Silvete");
    EXPECT_TRUE(controller->AntiRadar) << "the aircraft's own mod";
    EXPECT_EQ(controller->m_CurrentVisionMode, EVisionModes::HeatVision) << "the last vision mod decides";
    EXPECT_FLOAT_EQ(StatManagerScript::GetStat("FiredAny"), 0);
    EXPECT_TRUE(Logged("assembled veh_low1, class LOWALITITUDE, health 800; slot 0: mg_1_normal"));
}

TEST_F(HovrenAssemblyTest, TheMissionStartReportsTheLoadoutAndAPvpStartCountsTheMatch) {
    // name and ";"-joined parameters of each analytics event sent so far
    auto sent = [] {
        std::vector<std::pair<std::string, std::vector<std::string>>> out;
        // The recorded calls pile up over the whole case, so this returns all events so far and
        // the caller has to cut off the earlier ones.
        for (const auto& call : services::NativePlugins::Calls("_SendEvent")) {
            if (call.args.size() < 2) continue;
            std::vector<std::string> params;
            // The added semicolon closes the last parameter, so the loop needs no special case for
            // it: "a;b" becomes "a;b;" and yields "a" and "b". Empty parameters are kept, which
            // keeps the positions right.
            std::string rest = call.args[1] + ";";
            for (std::size_t p; (p = rest.find(';')) != std::string::npos; rest = rest.substr(p + 1))
                params.push_back(rest.substr(0, p));
            out.emplace_back(call.args[0], params);
        }
        return out;
    };
    gm->m_CurrentSelectedMission->m_key = "t1_p4";
    gm->m_CurrentSelectedMission->m_missionCategory = eMissionCategory::Boss;
    gm->m_CurrentSelectedMission->m_requiredThreatRating = 321;
    // Each row gives the mode, the match count before, the expected start events and the count
    // after. A campaign start leaves the count at 4; a PvP start raises 4 to 5, and 0 to 1 for a
    // first match.
    struct Case {
        bool pvp;
        int countBefore;
        std::vector<std::string> events;
        int countAfter;
    } cases[] = {
        {false, 4, {"PVE_Mission_Start"}, 4},
        {true, 4, {"PVP_Mission_Start", "PVP_Mission_Start_Stats_HA", "PVP_Mission_Start_Stats_LA"}, 5},
        {true, 0, {"PVP_Mission_Start", "PVP_Mission_Start_Stats_HA", "PVP_Mission_Start_Stats_LA"}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pvp ? "pvp" : "campaign");
        gm->SetIsPVP(c.pvp);
        gm->PVPPlayedCount = c.countBefore;
        // Removes the stored count, so that the fallback of -1 below proves a campaign start wrote
        // nothing.
        engine::PlayerPrefs::DeleteKey("pvpcount");
        const std::size_t before = sent().size();
        // The start report is called directly, without flying, so the events after this point come
        // from this call alone.
        assembly->JarvisWakeUp(controller);
        auto events = sent();
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(before));
        std::vector<std::string> names;
        // The name list is limited to mission start events. The parameter check below runs over
        // each new event, including any that this filter leaves out.
        for (const auto& [name, params] : events)
            if (name.find("_Mission_Start") != std::string::npos) names.push_back(name);
        EXPECT_EQ(names, c.events);
        EXPECT_EQ(gm->PVPPlayedCount, c.countAfter);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("pvpcount", -1), c.pvp ? c.countAfter : -1)
            << "kept for the next run";
        for (const auto& [name, params] : events) {
            ASSERT_GE(params.size(), 9u) << name;
            if (name == "PVE_Mission_Start") {
                EXPECT_EQ(params[0], "Boss.t1_p4");
                // rfind with position 0 tests for a prefix: the parameter must begin with the key
                // and a dot, and whatever follows is left open.
                EXPECT_EQ(params[1].rfind("veh_low1.", 0), 0u) << params[1];
                EXPECT_EQ(params[2].rfind("mg_1_normal.", 0), 0u) << params[2];
                EXPECT_EQ(params[5], "321");
            } else if (name.find("PVP_Mission_Start") == 0) {
                // The count is raised before the events are built, so a start from 4 reports
                // "PVP_5".
                EXPECT_EQ(params[0], "PVP_" + std::to_string(c.countAfter)) << name << ": the new count";
                // The two statistics events describe the high- and low-altitude aircraft in turn,
                // whichever of them flies the mission.
                const std::map<std::string, std::string> aircraft = {
                    {"PVP_Mission_Start_Stats_HA", "veh_high1."},
                    {"PVP_Mission_Start_Stats_LA", "veh_low1."}};
                if (auto it = aircraft.find(name); it != aircraft.end()) {
                    EXPECT_EQ(params[1].rfind(it->second, 0), 0u) << name << " " << params[1];
                }
            }
        }
    }
}

TEST_F(HovrenAssemblyTest, PassivePerksMultiplyTheirWeaponsWithTheDefaultValues) {
    // Slot 1 holds the rocket launcher. With the default perk value its damage is multiplied by
    // four, both direct (100 to 400) and area (50 to 200).
    gm->m_inGamePlayerWeapons[1]->m_projDamage = 100;
    gm->m_inGamePlayerWeapons[1]->m_areaDamage = 50;
    // A unit must be owned as well as equipped, or the perk stays off.
    gm->m_playerProfile->AddConsumables(C::LA_ROCKETDAMAGE, 2);
    gm->m_equippedConsumables = {C::LA_ROCKETDAMAGE};
    Fly();
    EXPECT_FLOAT_EQ(Mounted(1)->m_baseDamage, 400);
    EXPECT_FLOAT_EQ(Mounted(1)->m_explosionDmg, 200);
    EXPECT_FLOAT_EQ(Mounted(0)->m_baseDamage, 10) << "the machine gun is not a rocket";
    EXPECT_TRUE(Logged("perks: LA_ROCKETDAMAGE"));

    // The cannon's rate of fire comes from its template; the perk halves it.
    WeaponScript cannon;
    // This weapon is a bare object that is never mounted; the perk step needs just its fields and
    // the record's group.
    cannon.m_RateOfFire = 0.2f;
    WeaponData record;
    record.m_myType = TypeInfoScript::WeaponGroup::Cannon;
    gm->m_equippedConsumables = {C::HA_RAPIDCANNON};
    gm->m_playerProfile->AddConsumables(C::HA_RAPIDCANNON, 1);
    // Reads the equipped list afresh and replaces the earlier perks. The rocket perk from the
    // flight is therefore off when the record is turned into a rocket below, and the damage stays
    // at 10.
    assembly->EnableConusmables();
    assembly->ApplyPassiveConsumableEffect(cannon, record);
    EXPECT_FLOAT_EQ(cannon.m_RateOfFire, 0.1f);
    record.m_myType = TypeInfoScript::WeaponGroup::Rocket;
    cannon.m_baseDamage = 10;
    assembly->ApplyPassiveConsumableEffect(cannon, record);
    EXPECT_FLOAT_EQ(cannon.m_baseDamage, 10) << "the rocket perk is not equipped this time";
}

TEST_F(HovrenAssemblyTest, PassiveUnitsAreTakenOnlyOutsideATrialAndOnlyWhenOwned) {
    gm->m_playerProfile->AddConsumables(C::LA_ROCKETDAMAGE, 2);
    gm->m_playerProfile->AddConsumables(C::LA_MISSILESTRIKE, 2);
    // The counts are read after the additions and compared as differences, so units in the default
    // profile do not matter.
    const int rockets = Owned(C::LA_ROCKETDAMAGE), strikes = Owned(C::LA_MISSILESTRIKE);
    gm->m_equippedConsumables = {C::LA_ROCKETDAMAGE, C::LA_MISSILESTRIKE};
    // The passive perk costs one unit right here. The strike is merely enabled, and its count
    // stays the same.
    assembly->EnableConusmables();
    EXPECT_EQ(Owned(C::LA_ROCKETDAMAGE), rockets - 1);
    EXPECT_EQ(Owned(C::LA_MISSILESTRIKE), strikes) << "active strikes are used from the HUD";
    EXPECT_TRUE(assembly->m_improveRocketDmg);
    EXPECT_TRUE(assembly->m_enableAirStrike);

    // A trial needs both the mission category and the flag. Clearing the flag alone, as done
    // further down, makes the mission count as an ordinary one again.
    gm->m_CurrentSelectedMission->m_missionCategory = eMissionCategory::Try_Before_Buy;
    gm->m_CurrentSelectedMission->m_consumableToTry = true;
    assembly->EnableConusmables();
    EXPECT_EQ(Owned(C::LA_ROCKETDAMAGE), rockets - 1) << "a trial takes no unit";
    EXPECT_TRUE(assembly->m_improveRocketDmg);

    // Without a unit and outside a trial the perk does not work.
    gm->m_CurrentSelectedMission->m_consumableToTry = false;
    // Asking for more units than are owned empties the stock and stops at 0.
    gm->m_playerProfile->UseConsumable(C::LA_ROCKETDAMAGE, 99);
    assembly->EnableConusmables();
    EXPECT_EQ(Owned(C::LA_ROCKETDAMAGE), 0);
    // Although still equipped, the rocket perk is now off, while the strike, which has units left,
    // stays enabled. One missing consumable does not affect the others.
    EXPECT_FALSE(assembly->m_improveRocketDmg);
    EXPECT_TRUE(assembly->m_enableAirStrike);
    EXPECT_TRUE(Logged("no unit of consumable LA_ROCKETDAMAGE left"));
}

TEST_F(HovrenAssemblyTest, PerksDoNotCarryIntoTheNextMission) {
    gm->m_playerProfile->AddConsumables(C::LA_MGDAMAGE, 3);
    gm->m_equippedConsumables = {C::LA_MGDAMAGE, C::LA_MISSILESTRIKE};
    // Switches the perk on in this assembly object, which persists between missions, so there is
    // something that could carry over.
    assembly->EnableConusmables();
    EXPECT_TRUE(assembly->m_improveMGDamage);
    // Ending the mission empties the equipped list. The flags are renewed at the next assembly,
    // which is why the case flies before checking them.
    gm->OnMissionEnd(true);
    EXPECT_TRUE(gm->m_equippedConsumables.empty());
    Fly();
    EXPECT_FALSE(assembly->m_improveMGDamage);
    EXPECT_FALSE(assembly->m_enableAirStrike);
    EXPECT_FLOAT_EQ(Mounted(0)->m_baseDamage, 10);
}

TEST_F(HovrenAssemblyTest, ThreeSlotsAndTwoMissionWeaponsMountTwoAndSelectSlotOne) {
    // The aircraft still has three slots but the mission brings two weapons. The third slot is
    // left out of the list instead of being filled with null, and the selection falls on the last
    // one mounted.
    gm->m_inGamePlayerWeapons.resize(2);
    Fly();
    EXPECT_EQ(assembly->m_weaponList, (std::vector<std::string>{"mg_1_normal", "rocket_1_normal"}));
    ASSERT_EQ(controller->m_WeaponList.size(), 2u);
    EXPECT_NE(Mounted(1), nullptr);
    EXPECT_EQ(selected, std::vector<int>{1});
}

TEST_F(HovrenAssemblyTest, HealthFollowsTheOwnedLevelsRowOfTheProgressionTable) {
    auto owned = gm->m_playerProfile->GetVehicleLoadoutForKey("veh_low1");
    ASSERT_NE(owned, nullptr);
    // Adding XP also updates the level at once. The expected level is taken from the table rather
    // than written out, so the case survives a change of the XP steps.
    gm->AddVehicleXp(150, eVehicleType::LOWALITITUDE);
    auto table = gm->m_dataWarehouse->m_vehicleProgressionManager.GetVehicleProgressionDataForKey("xp_low1");
    ASSERT_NE(table, nullptr);
    EXPECT_GT(owned->VehicleLevel, 1) << "aircraft XP moves the level through the catalogue's table";
    EXPECT_EQ(owned->VehicleLevel, table->GetLevel(owned->VehicleXp));
    // The level is set by hand from here on, apart from the XP, to pick a row that has health
    // (level 3 gives 1000) and then one that does not exist.
    owned->VehicleLevel = 3;
    EXPECT_FLOAT_EQ(assembly->GetVehicleWithPlayerRequirements()->m_baseHealth, 1000);
    owned->VehicleLevel = 7;
    EXPECT_FLOAT_EQ(assembly->GetVehicleWithPlayerRequirements()->m_baseHealth, 800)
        << "no row: catalogue health";
    EXPECT_TRUE(Logged("has no health for level 7"));
    // The adjusted health is put on a returned copy. If the mission's record were changed instead,
    // it would no longer read 800 here.
    EXPECT_FLOAT_EQ(gm->m_inGamePlayerVehicle->m_baseHealth, 800) << "the mission record is not changed";
}

TEST_F(HovrenAssemblyTest, AircraftXpIsAddedOnceWhetherTheEquippedRecordIsTheOwnedOneOrASeparateOne) {
    auto& profile = *gm->m_playerProfile;
    auto owned = profile.GetVehicleLoadoutForKey("veh_low1");
    ASSERT_NE(owned, nullptr);
    auto table = gm->m_dataWarehouse->m_vehicleProgressionManager.GetVehicleProgressionDataForKey("xp_low1");
    ASSERT_NE(table, nullptr);
    // Equipped in this run the records are one; read back from the store they are two.
    for (bool separate : {false, true}) {
        // The second round replaces the equipped record with a copy, as after reading it back from
        // storage. The two then agree in value but not in identity, and XP has to reach both.
        if (separate) profile.SetEquippedLAVehicle(std::make_shared<VehicleLoadout>(*owned));
        ASSERT_EQ(profile.EquippedLAVehicle() == owned, !separate);
        // Read anew in each round, because the first round has already added 150.
        const int before = owned->VehicleXp;
        gm->AddVehicleXp(150, eVehicleType::LOWALITITUDE);
        // When both names mean one record, adding to each in turn would give 300. The expected 150
        // shows that a shared record is credited once.
        EXPECT_EQ(owned->VehicleXp, before + 150) << "separate " << separate;
        EXPECT_EQ(profile.EquippedLAVehicle()->VehicleXp, before + 150) << "separate " << separate;
        EXPECT_EQ(profile.EquippedLAVehicle()->VehicleLevel, table->GetLevel(before + 150))
            << "separate " << separate;
    }
}

TEST_F(HovrenAssemblyTest, AStealthAircraftGetsItsComponentAndItsModBeforeTheVisionMods) {
    auto warehouse = engine::DataAsset::CreateInstance<WarehouseData>();
    // Each mod also names an operation that does not exist; the assembly has to pass over it and
    // still apply the valid one.
    auto mod = [](const std::string& key, const std::string& op) {
        auto m = std::make_shared<VehicleModData>();
        m->m_key = key;
        m->AddModData(op, 1);
        m->AddModData("NoSuchOperation", 1);
        return m;
    };
    // The list order is the opposite of the key numbers. The later entry decides the vision mode,
    // so NightVision wins although its key sorts first.
    warehouse->m_modDataManager.m_allVehicleMods = {mod("vehicle_mod_2", "ActivateFLIR"),
                                                    mod("vehicle_mod_1", "ActivateNightVision")};
    assembly->m_dataWarehouse = warehouse.get();
    assembly->ToggleFLIRVision(false);
    assembly->ToggleFLIRBlackVision(false);
    assembly->ToggleThermalVision(false);
    // This aircraft is set as the mission's record without being in the catalogue. Class, stealth
    // component and mods still work, while the weapon list stays empty.
    auto stealth = std::make_shared<VehicleData>();
    stealth->m_key = "veh_stealth";
    stealth->m_myType = eVehicleType::STEALTH;
    stealth->m_baseHealth = 500;
    gm->m_inGamePlayerVehicle = stealth;
    Fly();
    EXPECT_EQ(controller->MyType, eVehicleType::STEALTH);
    EXPECT_NE(hovren->GetComponent<DurevoVtealthFunctionality>(), nullptr);
    EXPECT_EQ(controller->m_CurrentVisionMode, EVisionModes::NightVision) << "vehicle_mod_2 came first";
    EXPECT_TRUE(assembly->m_weaponList.empty()) << "an aircraft the catalogue lacks gets no weapons";
}

TEST_F(HovrenAssemblyTest, AnAltitudeSwitchReplacesTheAmbientSoundAndAReconKeepsItsWeapons) {
    Fly();
    // Counts ambient sound objects that hang directly under the aircraft, inactive ones included.
    auto sounds = [this] {
        int n = 0;
        for (auto* go : GameObject::AllInScenes(true))
            if (go->name().find("Hovren_Ambient") != std::string::npos &&
                go->transform()->parent() == hovren->transform())
                ++n;
        return n;
    };
    EXPECT_EQ(sounds(), 1);
    gm->SetEquippedHAORLAVehicle("veh_high1", eVehicleType::HIGHALTITUDE);
    // Repeats the assembly steps on a rig that has already flown. The old ambient sound must go as
    // the new one comes, so one is left after the following frame and not two.
    assembly->SetHovren();
    assembly->SetWeapons();
    Frames(1);
    EXPECT_EQ(sounds(), 1);
    EXPECT_EQ(controller->MyType, eVehicleType::HIGHALTITUDE);
    EXPECT_EQ(assembly->m_weaponList.front(), "cannon_1_normal");

    // Works on a clone, so that the change to RECON does not alter the record that was equipped.
    auto recon = ObjectCopier::Clone(gm->m_inGamePlayerVehicle);
    recon->m_myType = eVehicleType::RECON;
    gm->m_inGamePlayerVehicle = recon;
    const auto before = assembly->m_weaponList;
    // The weapon list must be unchanged after switching to the recon aircraft, so it still holds
    // the high-altitude weapons set above.
    assembly->SetHovren();
    EXPECT_EQ(controller->MyType, eVehicleType::RECON);
    EXPECT_EQ(assembly->m_weaponList, before);
}

TEST_F(HovrenAssemblyTest, WeaponModsCallTheirOperationsByName) {
    Fly();
    auto* gun = Mounted(0);
    ASSERT_NE(gun, nullptr);
    const float cooldown = gun->m_CooldownTime;
    // The mod's operation is found by name and raises the cooldown to 1.2 times its value. The
    // unknown mod that follows leaves it there, with no second multiplication.
    assembly->SetUpWeaponMods("weapon_mod_1", gun);
    EXPECT_FLOAT_EQ(gun->m_CooldownTime, cooldown * 1.2f);
    assembly->SetUpWeaponMods("no_such_mod", gun);
    EXPECT_FLOAT_EQ(gun->m_CooldownTime, cooldown * 1.2f);
    // Weapon and aircraft operations are checked against separate name lists, so an aircraft
    // operation is not valid for a weapon.
    EXPECT_TRUE(HovrenAssemblyScript::IsWeaponMehodValid("SetDamageBonus"));
    EXPECT_FALSE(HovrenAssemblyScript::IsWeaponMehodValid("ActivateFLIR"));
    EXPECT_TRUE(HovrenAssemblyScript::IsVechicleMehodValid("AntiJammerMod"));
}

TEST_F(HovrenAssemblyTest, TheUnbuyEventWaitsForTheTutorialToPassItsCommandCentreStates) {
    int unbuys = 0;
    // The handler refers to a local counter, so it has to be removed before the case returns;
    // TearDown knows nothing of this key.
    MM::PlayerWeaponUnbuyEventList.Subscribe(this, 3, [&unbuys] { ++unbuys; });
    Fly();
    EXPECT_EQ(unbuys, 1) << "no tutorial";
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    for (auto state : {TutorialManager::CINE_COMMANDCENTER_DESC_1, TutorialManager::VICTORY_2})
        tutorial->tutorialSteps.emplace_back().state = state;
    // In this state the weapons are set again but the event is held back, so the count stays at 1.
    tutorial->GoToState(TutorialManager::CINE_COMMANDCENTER_DESC_1, false);
    assembly->SetWeapons();
    EXPECT_EQ(unbuys, 1);
    // Moving on does not raise the event by itself. It comes with the next SetWeapons call, which
    // brings the count to 2.
    tutorial->GoToState(TutorialManager::VICTORY_2, false);
    assembly->SetWeapons();
    EXPECT_EQ(unbuys, 2);
    MM::PlayerWeaponUnbuyEventList.Unsubscribe(this, 3);
}

}  // namespace
