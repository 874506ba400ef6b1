#include "LevelLoadout.h"

#include "LevelAutopilot.h"
#include "arsenal/HovrenAssemblyScript.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "core/state/WarehouseData.h"
#include "engine/Engine.h"
#include "missions/MissionData.h"

void LevelLoadout::Prepare(bool missionsAircraft) {
    using C = TypeInfoScript::ConsumableType;
    auto* gm = GlobalManager::Get();
    if (!gm) {
        auto* holder = engine::GameObject::Create("GlobalManager");
        engine::Object::DontDestroyOnLoad(holder);
        gm = holder->AddComponent<GlobalManager>();
    }
    gm->m_dataWarehouse = engine::Resources::Load<WarehouseData>(GlobalManager::kWarehousePath);
    if (!gm->m_dataWarehouse) return;
    gm->m_dataWarehouse->m_weaponDataManager.RefreshWeaponData();
    if (!gm->m_gameData) gm->m_gameData = std::make_shared<GameDataManager>();
    // The game state saves its profile on quit: a saved profile is flown as it is, never replaced.
    gm->m_playerProfile = std::make_shared<PlayerProfile>();
    if (!gm->GetIsFirstGame()) {
        gm->m_playerProfile->LoadPlayerData();
        if (auto la = gm->m_playerProfile->EquippedLAVehicle())
            gm->SetEquippedHAORLAVehicle(la->VehicleKey, eVehicleType::LOWALITITUDE);
    } else {
        for (const char* key : {"mg_1_normal", "cannon_1_normal", "rocket_1_normal", "missile_1_normal"}) {
            gm->AddWeaponToInventory(key);
            gm->SetEquippedWeapon(key);
        }
        for (const char* key : {"veh_high1", "veh_low1"}) gm->AddVehicleToInventory(key);
        gm->SetEquippedHAORLAVehicle("veh_high1", eVehicleType::HIGHALTITUDE);
        gm->SetEquippedHAORLAVehicle("veh_low1", eVehicleType::LOWALITITUDE);
        gm->m_playerProfile->AddConsumables(C::LA_ROCKETDAMAGE, 3);
    }
    gm->m_equippedConsumables = {C::LA_ROCKETDAMAGE, C::LA_MISSILESTRIKE};
    // Asked for, a mission flies the class of aircraft it requires, as its briefing would choose, and a trial
    // the aircraft it lends, armed with the weapons equipped for its slots; nothing is granted.
    if (const auto mission = missionsAircraft ? gm->m_CurrentSelectedMission : nullptr) {
        const auto type = mission->m_requiredVehicleType;
        if (type == eVehicleType::HIGHALTITUDE || type == eVehicleType::LOWALITITUDE) {
            gm->m_playerProfile->SetLastUsedVehicleType(type);
            gm->SetInGamePlayerVehicle(type);
            gm->SetInGamePlayerWeapons();
        }
        if (!mission->m_vehicleToTry.empty())
            if (auto lent =
                    gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(mission->m_vehicleToTry))
                gm->m_inGamePlayerVehicle = lent;
    }
    if (!gm->m_CurrentSelectedMission) {
        // No mission of the catalogue plays the developer level: it is flown with tanks to kill and allies
        // to keep.
        gm->m_CurrentSelectedMission = std::make_shared<MissionData>();
        gm->m_CurrentSelectedMission->m_key = "CombatTestLevel";
        gm->m_CurrentSelectedMission->m_healthDataKey = "CombatTestLevel";
        gm->m_CurrentSelectedMission->m_winConditionKeys = "KillTanks3";
        gm->m_CurrentSelectedMission->m_loseConditionsKeys = "Defend2";
        auto* pilot = engine::GameObject::Create("LevelAutopilot");
        engine::Object::DontDestroyOnLoad(pilot);
        pilot->AddComponent<LevelAutopilot>();
    }
    if (!RawDataHandler::Instance()) {
        auto* raw = engine::GameObject::Create("RawDataHandler");
        raw->AddComponent<RawDataHandler>();
        raw->AddComponent<HovrenAssemblyScript>();
    }
}
