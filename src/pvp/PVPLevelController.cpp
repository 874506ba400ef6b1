/*
 * Runs one match against an opponent's base, from building it to reporting the result. Awake parks
 * the opponent's aircraft and starts the loading of health tables and unit spawners; Start hooks
 * up the match events and loads the high-altitude objectives, which the switch to a low aircraft
 * later replaces. EndMission holds back or counts down wins and raises the mission-end event for
 * the last one or for a loss. OnMissionEnd listens to that event and hands the result on once.
 * OnDestroy removes the subscriptions and resets the objectives.
 */
#include "pvp/PVPLevelController.h"

#include <memory>
#include <utility>

#include "arsenal/VehicleDataManager.h"
#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/spawning/UnitSpawnData.h"
#include "combat/spawning/UnitSpawner.h"
#include "combat/special/CarrierShip.h"
#include "combat/units/AIWeaponControllerScript.h"
#include "combat/units/HealthScript.h"
#include "combat/weapons/WeaponScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/MorlanExtensions.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/PlayerProfile.h"
#include "core/persistence/PvPUpgradeData.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "missions/MissionHealthData.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/ObjectiveIndicator.h"
#include "missions/TutorialManager.h"
#include "missions/TutorialMissionManager.h"
#include "online/account/AsyncController.h"
#include "pvp/PVPProgressionManager.h"

using MM = MessageManagerScript;
using engine::GameObject;

namespace {

constexpr const char* kObjectivePath = "PvPMissionObjectives/";

bool IsWin(MissionState s) {
    return s == MissionState::Completed || s == MissionState::Completed_Survival;
}

std::shared_ptr<PlayerProfile> Opponent() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->m_currentOpponentProfile : nullptr;
}

// Points into the warehouse, which keeps ownership; null without a game manager or a warehouse.
const PVPProgressionManager* Progression() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_dataWarehouse ? &gm->m_dataWarehouse->m_pvpProgressionManager : nullptr;
}

// A part the opponent lacks gives an empty key; callers then have to cope with a lookup that finds
// no row.
std::string KeyOf(const std::shared_ptr<PvPUpgradeData>& part) {
    return part ? part->m_upgradeKey : std::string();
}

bool InTutorialMissionSteps() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return false;
    const int state = tutorial->CurrentState();
    // This relies on the order of the tutorial states: all those from going to the mission up to
    // the sixth reward count, both ends included.
    return state >= TutorialManager::S6_GO_TO_MISSION && state <= TutorialManager::S6_REWARD_6;
}

MissionHealthData* LoadHealthTable(const std::string& key) {
    // An empty key means the upgrade row is missing or names no table, so the resource folder is
    // not asked at all.
    if (key.empty()) return nullptr;
    return engine::Resources::Load<MissionHealthData>("MissionHealth/" + key);
}

}  // namespace

// ---- Creation: the defender's base.

void PVPLevelController::Awake() {
    m_MisssionEnded = false;
    unitCount = 0;
    if (auto* hovren = GameObject::FindWithTag("Hovren"))
        m_PlayerHovrenController = hovren->GetComponent<PlayerHovrenControllerScript>();
    MM::MissionEndEventList.Subscribe(this, &PVPLevelController::OnMissionEnd);
    // Subscribed before the loading coroutine starts, because that coroutine places the units and
    // their number decides when the base has fallen.
    MM::PVPUnitAddedEvent.Subscribe(this, &PVPLevelController::OnUnitAdded);
    StartCoroutine(LoadAllHealthAndDamage());
    if (auto opponent = Opponent())
        ParkDeckVehicles(*opponent);
    else
        engine::Debug::LogError(
            "PVPLevelController: no opponent profile; the base is built without deck vehicles, health "
            "tables, unit spawners or objectives");
    // In this one tutorial step the match also gets a tutorial manager, added to the same object
    // and given the player's hovren found above, which may be null.
    if (auto* tutorial = TutorialManager::Get();
        tutorial && tutorial->CurrentState() == TutorialManager::S6_GO_TO_MISSION) {
        tutorial->SendKVA("FTUE_PVP", "PVP_Mission_Start");
        auto* missionManager = gameObject()->AddComponent<TutorialMissionManager>();
        missionManager->m_PlayerHovrenControllerScript = m_PlayerHovrenController;
    }
    if (!enabled()) SetEnabled(true);
}

void PVPLevelController::ParkDeckVehicles(PlayerProfile& opponent) {
    auto* gm = GlobalManager::Get();
    const VehicleDataManager* catalogue =
        gm && gm->m_dataWarehouse ? &gm->m_dataWarehouse->m_vehicleDataManager : nullptr;
    GameObject* carrier = GameObject::Find("CarrierShip");
    // A missing carrier is worth an error just when there are aircraft to park; they are then
    // still placed, without a parent.
    if (!carrier && !opponent.OwnedVehicles().empty())
        engine::Debug::LogError(
            "PVPLevelController: no scene object \"CarrierShip\"; deck vehicles stand free");
    for (std::size_t i = 0; i < opponent.OwnedVehicles().size(); ++i) {
        const auto& owned = opponent.OwnedVehicles()[i];
        if (!owned) continue;
        const auto vehicle = catalogue ? catalogue->GetVehicleForKey(owned->VehicleKey) : nullptr;
        if (!vehicle) {
            engine::Debug::LogError("PVPLevelController: no catalogue aircraft \"" + owned->VehicleKey +
                                    "\"; no deck vehicle for it");
            continue;
        }
        // Helipads are numbered from 1 and follow the position in the owned list: entry 0 goes to
        // helipad_1, entry 2 to helipad_3. A skipped entry leaves its pad empty and does not shift
        // the later ones.
        const std::string helipadName = "helipad_" + std::to_string(i + 1);
        GameObject* helipad = GameObject::Find(helipadName);
        if (!helipad) {
            engine::Debug::LogError("PVPLevelController: no scene object \"" + helipadName +
                                    "\"; deck vehicle " + owned->VehicleKey + " is not parked");
            continue;
        }
        // Deck aircraft use the low-detail model: a model name of "Falcon" loads "Falcon_lowpoly"
        // under vehicleModelPath.
        const std::string modelPath = vehicleModelPath + vehicle->m_3dModelName + "_lowpoly";
        auto* model = engine::Resources::Load<GameObject>(modelPath);
        if (!model) {
            engine::Debug::LogError("PVPLevelController: no deck vehicle model \"" + modelPath + "\"");
            continue;
        }
        GameObject* deckVehicle = engine::Instantiate(model);
        if (auto* health = deckVehicle->GetComponentInChildren<HealthScript>(true)) {
            // Current and maximum health are set together so that the parked aircraft starts
            // undamaged.
            health->m_Health = vehicle->m_baseHealth;
            health->m_HealthMax = vehicle->m_baseHealth;
        }
        if (carrier) deckVehicle->transform()->SetParent(carrier->transform(), true);
        // Position and rotation are set after the parenting, so they decide the final pose
        // whatever the parenting left behind.
        deckVehicle->transform()->SetPosition(helipad->transform()->position());
        deckVehicle->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
        engine::Debug::Log("PVPLevelController: deck vehicle " + deckVehicle->name() + " at " + helipadName);
    }
}

engine::Routine PVPLevelController::LoadAllHealthAndDamage() {
    // The coroutine can span many frames; this shared pointer keeps the profile alive even if the
    // game manager lets go of it meanwhile.
    const auto opponent = Opponent();
    const auto* progression = Progression();
    // Without a profile or the upgrade tables there is nothing to look up, so no bridge health is
    // set and no spawner is created.
    if (!opponent || !progression) co_return;
    const auto carrierRow = progression->GetCarrierDataFor(KeyOf(opponent->m_carrierUpgrade));
    const auto destroyerRow = progression->GetDestroyerDataFor(KeyOf(opponent->m_destroyerUpgrade));
    const auto shieldRow = progression->GetShieldDataFor(KeyOf(opponent->m_shieldUpgradeData));
    // A missing row turns into an empty key and so into a null table; the three tables are
    // independent of each other.
    m_CarrierHealthData = LoadHealthTable(carrierRow ? carrierRow->m_HealthAndDamage : "");
    m_DestroyerHealthData = LoadHealthTable(destroyerRow ? destroyerRow->m_HealthAndDamage : "");
    m_ShieldHealthData = LoadHealthTable(shieldRow ? shieldRow->m_HealthAndDamage : "");
    // Nothing reloads the tables; the wait is bounded so a base without any still gets its units.
    for (int waited = 0; !m_CarrierHealthData && !m_DestroyerHealthData && !m_ShieldHealthData; ++waited) {
        // One loaded table is enough to skip the wait. With a limit of 3 the loop lets three
        // frames pass and gives up on the fourth check; a limit of 0 gives up at once.
        if (waited >= m_healthWaitFrames) {
            engine::Debug::LogError("PVPLevelController: no health table after " + std::to_string(waited) +
                                    " frames; the base units keep their template health");
            break;
        }
        co_await engine::NextFrame{};
    }
    // The bridges take their health from the carrier's table, so this has to follow the loading
    // above.
    SetBridgeHealth(m_smallBridge.get());
    SetBridgeHealth(m_bigBridge.get());
    // A spawner depends on its upgrade row and not on its table: with a row but no table the units
    // are still placed.
    if (carrierRow) CreateSpawner(carrierRow->m_UnitSpawnerID, m_CarrierHealthData.get());
    if (shieldRow) {
        engine::Debug::LogError("Shield key " + KeyOf(opponent->m_shieldUpgradeData));
        CreateSpawner(shieldRow->m_UnitSpawnerID, m_ShieldHealthData.get());
    }
    if (destroyerRow) CreateSpawner(destroyerRow->m_UnitSpawnerID, m_DestroyerHealthData.get());
}

void PVPLevelController::SetBridgeHealth(GameObject* bridge) const {
    if (!bridge || !m_CarrierHealthData) return;
    auto* info = bridge->GetComponentInChildren<TypeInfoScript>(true);
    auto* health = bridge->GetComponentInChildren<HealthScript>(true);
    if (!info || !health) return;
    // The loop runs to the end, so the last matching row with a positive value wins. Rows of 500
    // and then 0 for the same unit leave 500.
    for (const auto& row : m_CarrierHealthData->m_enemyHealthData)
        if (row.m_unitName == info->m_unitName && row.m_healthValues > 0.0f)
            health->m_Health = row.m_healthValues;
    // Done even if no row matched: the maximum is then levelled to the health the bridge already
    // has.
    health->m_HealthMax = health->m_Health;
}

void PVPLevelController::CreateSpawner(const std::string& spawnerId, MissionHealthData* table) {
    // An empty id means that the upgrade brings no units, which is no error and is not logged.
    if (spawnerId.empty()) return;
    auto* spawnerTemplate = engine::Resources::Load<GameObject>(spawnerPath + spawnerId);
    if (!spawnerTemplate) {
        engine::Debug::LogError("PVPLevelController: no unit-spawner template \"" + spawnerPath + spawnerId +
                                "\"");
        return;
    }
    GameObject* spawner = engine::Instantiate(spawnerTemplate);
    auto* unitSpawner = spawner->GetComponent<UnitSpawner>();
    if (!unitSpawner) {
        engine::Debug::LogError("PVPLevelController: the template \"" + spawnerPath + spawnerId +
                                "\" has no unit spawner");
        return;
    }
    engine::Debug::Log("PVPLevelController: spawner " + spawnerId + " places its units with health table " +
                       (table ? table->m_key.empty() ? table->name() : table->m_key : std::string("(none)")));
    // The table may be null here; it is passed on as it is, and the log line above then shows
    // "(none)".
    unitSpawner->InstantiateUnits(table);
}

void PVPLevelController::SpawnUnit(const std::vector<UnitSpawnData>& units) {
    for (const auto& unit : units) {
        auto* unitTemplate = engine::Resources::Load<GameObject>(unitTemplatePath + unit.UnitToSpawn());
        if (!unitTemplate) {
            engine::Debug::LogError("PVPLevelController: no unit template \"" + unitTemplatePath +
                                    unit.UnitToSpawn() + "\"");
            continue;
        }
        // A ship that is named but not found is treated like no ship: the spawn point is then
        // searched in the whole scene instead of below the ship.
        GameObject* ship = unit.ParentShip().empty() ? nullptr : GameObject::Find(unit.ParentShip());
        engine::Transform* point = nullptr;
        if (ship) {
            point = MorlanExtensions::Extensions::Search(ship->transform(), unit.SpawnPoint());
        } else if (auto* found = GameObject::Find(unit.SpawnPoint())) {
            point = found->transform();
        }
        GameObject* copy = engine::Instantiate(unitTemplate);
        copy->SetName(unit.UnitName());
        // The pose is set before the parenting, which is asked to keep the world pose, so the unit
        // stays on its spawn point. Without a point it keeps the template's pose.
        if (point) copy->transform()->SetPositionAndRotation(point->position(), point->rotation());
        if (ship) copy->transform()->SetParent(ship->transform(), true);
        if (auto* health = copy->GetComponentInChildren<HealthScript>(true))
            health->SetHealthMax(unit.UnitHealth());
        // Damage belongs to the weapon and not to the unit, so a unit whose AI holds no weapon
        // keeps none of this value.
        if (auto* ai = copy->GetComponentInChildren<AIWeaponControllerScript>(true); ai && ai->m_Weapon)
            ai->m_Weapon->m_baseDamage = unit.UnitDamage();
    }
}

// ---- Start and the running mission.

void PVPLevelController::Start() {
    MM::SceneObjectDiedEventList.Subscribe(this, &PVPLevelController::OnSceneObjectDied);
    MM::PVPVehicleAlterdEventList.Subscribe(this, &PVPLevelController::OnVehicleChange);
    MM::LowerVehicleAltitudeEvent.Subscribe(this, &PVPLevelController::OnLowerVehicleAltitude);
    CinematicController::CinematicEndEventList.Subscribe(this, &PVPLevelController::CinematicEnded);
    // Tells OnDestroy that the four subscriptions above exist; an object destroyed before its
    // Start has none to remove.
    m_startSubscribed = true;
    missionInProgress = true;
    // The first check comes after one second and then one every second, until CheckWinLossPoints
    // cancels it.
    InvokeRepeating("CheckWinLossPoints", 1.0f, 1.0f);
    if (auto* gm = GlobalManager::Get()) gm->lastmissionState = MissionState::InProgress;
    m_timeElapsed = 0.0f;
    // A panel assigned through the component's fields is kept; the search is the fallback.
    if (!m_hudController)
        if (auto* canvas = GameObject::Find("Canvas"))
            m_hudController = canvas->GetComponentInChildren<D_Panel_HUDMainMenu>(true);
    if (m_hudController) {
        // The indicator registers first, because loading the objectives below already writes into
        // its slots.
        if (m_hudController->m_refObjectiveIndicator)
            m_hudController->m_refObjectiveIndicator->RegisterMissionInfo();
        LoadHighAltitudeObjectives();
    } else {
        engine::Debug::LogError(
            "PVPLevelController: no HUD panel under \"Canvas\"; no objectives are loaded");
    }
}

void PVPLevelController::CinematicEnded(CinematicController::ClipID clipId) {
    // Either intro starts the mission; the end of another clip is ignored.
    if (clipId == CinematicController::ClipID::PVP_INTRO || clipId == CinematicController::ClipID::PVE_INTRO)
        MM::MissionStartEvent();
}

void PVPLevelController::CheckWinLossPoints() {
    if (m_isMissionInProgress)
        MM::CheckForPointsReached(10.0f);
    else
        CancelInvoke("CheckWinLossPoints");
}

void PVPLevelController::Update() {
    // The match clock stands still during these tutorial steps, so a new player cannot run out of
    // time in them.
    if (InTutorialMissionSteps()) return;
    if (m_timeElapsed < static_cast<float>(m_lifeTime)) m_timeElapsed += engine::Time::deltaTime();
    // The first flag makes the timeout fire once, the second keeps it quiet after any other end.
    // With a limit of 180, a step from 179.99 to 180.01 ends the match in that same frame. A loss
    // needs no counting, so it goes straight to the event.
    if (m_timeElapsed >= static_cast<float>(m_lifeTime) && !m_MisssionEnded && !m_hasMissionEnded) {
        m_MisssionEnded = true;
        MM::MissionEndEvent(MissionState::Failed_TimeExpired);
    }
}

// ---- Objectives.

void PVPLevelController::AddObjective(ObjectiveList& list, const std::string& name) {
    // Assets that fail to load never enter the list, which matters because
    // LoadAllSecondaryObjective stops at the first empty entry.
    if (auto* objective = engine::Resources::Load<MissionObjectiveBase>(kObjectivePath + name))
        list.emplace_back(objective);
    else
        engine::Debug::LogWarning("PVPLevelController: no objective asset \"" + std::string(kObjectivePath) +
                                  name + "\"");
}

void PVPLevelController::LoadHighAltitudeObjectives() {
    // Slots and list start empty, so the first objective shown takes slot 0. The shield upgrade's
    // row supplies the high-altitude objectives, and there are no lose conditions in this phase.
    m_hudSlotCount = 0;
    m_winMissionObjs.clear();
    const auto opponent = Opponent();
    const auto* progression = Progression();
    if (opponent && progression)
        if (const auto shieldRow = progression->GetShieldDataFor(KeyOf(opponent->m_shieldUpgradeData)))
            for (const auto& name : shieldRow->m_winObjectives) AddObjective(m_winMissionObjs, name);
    LoadAllSecondaryObjective(m_winMissionObjs, true);
}

void PVPLevelController::OnLowerVehicleAltitude() {
    // From here until OnVehicleChange, EndMission stores wins instead of counting them.
    m_switchPending = true;
}

void PVPLevelController::OnVehicleChange(eVehicleType vehicleType) {
    if (vehicleType == eVehicleType::LOWALITITUDE) {
        // The low-altitude set replaces the lists and starts at slot 0 again, but the win count is
        // not reset: objectives still open from the first phase stay part of it.
        m_hudSlotCount = 0;
        m_winMissionObjs.clear();
        m_loseMissionObjs.clear();
        const auto opponent = Opponent();
        const auto* progression = Progression();
        if (opponent && progression)
            if (const auto carrierRow = progression->GetCarrierDataFor(KeyOf(opponent->m_carrierUpgrade)))
                for (const auto& name : carrierRow->m_winObjectives) AddObjective(m_winMissionObjs, name);
        AddObjective(m_winMissionObjs, "DestroyBridges");
        AddObjective(m_loseMissionObjs, "CarrierEscaped");
        AddObjective(m_winMissionObjs, "DestroyPlayerVehicles");
        LoadAllSecondaryObjective(m_winMissionObjs, true);
        // The lose list comes second and carries on in the slots: after three shown win objectives
        // the carrier's escape gets slot 3.
        LoadAllSecondaryObjective(m_loseMissionObjs, false);
    }
    if (!m_switchPending) return;
    // The shield's own objective ends in the frame the shield falls, seconds before the switch: counted only
    // now, it leaves the low-altitude objectives to be met before the match is won. A switch that brought no
    // low aircraft (a player without one) loads none, and the wins held count as they came.
    m_switchPending = false;
    // The flag is cleared first, or EndMission would hold these wins again. Taking the list out of
    // the member also keeps the loop apart from later additions. Example: one shield objective and
    // three low ones make a count of 4; the held win lowers it to 3, the next two to 1, and the
    // last one ends the match.
    for (const auto state : std::exchange(m_heldWins, {})) EndMission(state);
}

void PVPLevelController::LoadAllSecondaryObjective(const ObjectiveList& list, bool isWinCondition) {
    ObjectiveIndicator* panel = m_hudController ? m_hudController->m_refObjectiveIndicator.get() : nullptr;
    for (const auto& entry : list) {
        MissionObjectiveBase* objective = entry.get();
        if (!objective) return;
        const int kind = static_cast<int>(objective->m_myType);
        // Kinds outside 0 to 5 get no line on the HUD but are set up and counted like the others.
        if (panel && objective->m_showInHUD && kind >= 0 && kind <= 5)
            panel->SetObjectives(LocalizationManager::GetTranslation(objective->m_descriptionKey),
                                 m_hudSlotCount, objective->m_textColor, objective->m_iconName,
                                 isWinCondition);
        // The objective gets its controller before it is subscribed to the mission end, so it is
        // initialised by the time an event can reach it.
        objective->Init(this);
        objective->SubscribeMissionEnd();
        objective->MissionCompleteEvent.Subscribe(this, &PVPLevelController::OnAnObjectiveComplete);
        // Kept apart from the win and lose lists, which the altitude switch clears, so that
        // OnDestroy can still reset the objectives of both phases.
        m_setUpObjectives.emplace_back(objective);
        engine::Debug::Log("PVPLevelController: objective " + objective->m_objectiveKey +
                           (isWinCondition ? " (win)" : " (lose)"));
        // Lose objectives stay out of the count, since meeting one of them is enough.
        if (isWinCondition) ++m_winConditionCount;
        // The slot is used before it is raised, and the counter stops at 4.
        if (m_hudSlotCount <= 3 && objective->m_showInHUD) ++m_hudSlotCount;
    }
    if (panel) panel->ObjectiveCount = m_hudSlotCount;
}

void PVPLevelController::OnAnObjectiveComplete(const std::string& key, int) {
    auto* gm = GlobalManager::Get();
    // This key comes from OnMissionEnd and stands for no objective; it records the death and
    // leaves the last completed objective alone.
    if (key == "PlayerDied") {
        MissionObjectiveBase::RecordPlayerDeath();
        return;
    }
    // This merely remembers which objective was met last; counting and ending are the work of
    // EndMission. A key from neither list, such as one of the phase before, is ignored.
    for (const auto* list : {&m_winMissionObjs, &m_loseMissionObjs})
        for (const auto& objective : *list)
            if (objective && objective->m_objectiveKey == key) {
                if (gm) gm->m_lastCompleteObjective = objective.get();
                return;
            }
}

// ---- Deaths, defending units and the end.

void PVPLevelController::OnSceneObjectDied(GameObject* gob, GameObject*) {
    engine::Debug::Log("GOD bane : " + (gob ? gob->name() : std::string()));
    // The loss of the player's hovren is final, so it goes straight to the event without the win
    // counting.
    if (MissionManagerScript::IsHovren(gob)) MM::MissionEndEvent(MissionState::Failed_HovrenKilled);
}

void PVPLevelController::OnUnitAdded(int value) {
    // The value is a change, positive for units that arrive and negative for those that fall: +3
    // followed by three times -1 gives 0, and the base counts as beaten.
    unitCount += value;
    if (unitCount >= 1) return;
    if (m_carrierRef) {
        m_carrierRef->SinkCarrierShip();
        // The delay leaves time for the sinking to be seen; the method is called by its registered
        // name.
        Invoke("EndGame", 3.0f);
    } else {
        EndMission(MissionState::Completed);
    }
}

void PVPLevelController::EndGame() {
    // Goes through EndMission, so a cleared base is held or counted like any other win.
    EndMission(MissionState::Completed);
}

void PVPLevelController::EndMission(MissionState state) {
    if (m_hasMissionEnded) return;
    if (IsWin(state)) {
        if (m_switchPending) {
            engine::Debug::Log(std::string("PVPLevelController: ") +
                               MissionManagerScript::MissionStateName(state) +
                               " held until the low-altitude objectives are loaded");
            // Stored and not dropped: OnVehicleChange passes it in again once the new objectives
            // are counted.
            m_heldWins.push_back(state);
            return;
        }
        // A met objective before the last only counts down: on the hub every listener would take it for
        // the match's end (the HUD's end sequence, the music, the level's exit).
        if (m_winConditionCount > 1) {
            --m_winConditionCount;
            engine::Debug::Log("PVPLevelController: " + std::to_string(m_winConditionCount) +
                               " win objectives to go");
            return;
        }
    }
    // Losses arrive here directly. The last win arrives with its count still at 1, because
    // OnMissionEnd takes off that final one itself.
    MM::MissionEndEvent(state);
}

void PVPLevelController::OnMissionEnd(MissionState endState) {
    // Later end events, for example a death after the time ran out, must not send a second result.
    if (m_hasMissionEnded) return;
    auto* gm = GlobalManager::Get();
    const bool won = IsWin(endState);
    // A loss does not touch the count, as the decrement runs for wins alone. A win raised on the
    // event with a count of 3 leaves 2 and returns; with 1 it reaches 0 and the match is over.
    if (won && --m_winConditionCount > 0) return;  // the match goes on until every win objective is met
    if (gm) gm->m_isPVEMissionWon = won;
    if (endState == MissionState::Failed_HovrenKilled) OnAnObjectiveComplete("PlayerDied", -1);
    using Result = KV_AsyncMultiplayer::KV_Result_Type;
    engine::Debug::Log(std::string("PVPLevelController: match over (") +
                       MissionManagerScript::MissionStateName(endState) + "), " + (won ? "Win" : "Loss") +
                       " handed to the account controller");
    // Reported before the tutorial or the game manager takes over below, which may move the game
    // on from this match.
    AsyncController::Instance().SendSession(Opponent(), won ? Result::Win : Result::Loss, false, false);
    if (gm && endState != MissionState::Invalid) gm->SendKVAOnResult(won, false);
    m_isMissionInProgress = false;
    missionInProgress = false;
    // In this tutorial step the tutorial goes on to its next state in place of the game manager's
    // usual end of a mission.
    if (auto* tutorial = TutorialManager::Get();
        tutorial && tutorial->CurrentState() == TutorialManager::S6_DESTROY_BRIDGES)
        tutorial->SetNextState();
    else if (gm)
        gm->OnMissionEnd(won);
    // From now on EndMission, Update and this handler ignore further endings.
    m_hasMissionEnded = true;
}

void PVPLevelController::OnDestroy() {
    m_hasMissionEnded = false;
    MM::MissionEndEventList.Unsubscribe(this, &PVPLevelController::OnMissionEnd);
    MM::PVPUnitAddedEvent.Unsubscribe(this, &PVPLevelController::OnUnitAdded);
    if (m_startSubscribed) {
        MM::SceneObjectDiedEventList.Unsubscribe(this, &PVPLevelController::OnSceneObjectDied);
        MM::PVPVehicleAlterdEventList.Unsubscribe(this, &PVPLevelController::OnVehicleChange);
        MM::LowerVehicleAltitudeEvent.Unsubscribe(this, &PVPLevelController::OnLowerVehicleAltitude);
        CinematicController::CinematicEndEventList.Unsubscribe(this, &PVPLevelController::CinematicEnded);
    }
    // The objective assets outlive the level: they start clean in the next one.
    for (auto& objective : m_setUpObjectives)
        if (objective) {
            // The objective's own handler leaves the event before the reset, or the asset would
            // still react to the end of the next match.
            MM::MissionEndEventList.Unsubscribe(objective.get(), &MissionObjectiveBase::OnMissionEnd);
            objective->Reset();
        }
    m_setUpObjectives.clear();
    m_loseMissionObjs.clear();
    m_winMissionObjs.clear();
    m_heldWins.clear();
    m_switchPending = false;
}

// Registers the editable fields and the two methods that Invoke and InvokeRepeating call by name;
// those strings must match the names used in Start, CheckWinLossPoints and OnUnitAdded.
ENGINE_COMPONENT(PVPLevelController) {
    using C = PVPLevelController;
    type.Field("spawnerPath", &C::spawnerPath)
        .Field("vehicleModelPath", &C::vehicleModelPath)
        .Field("unitTemplatePath", &C::unitTemplatePath)
        .Field("m_healthWaitFrames", &C::m_healthWaitFrames)
        .Field("m_carrierRef", &C::m_carrierRef)
        .Field("m_hudController", &C::m_hudController)
        .Field("m_lifeTime", &C::m_lifeTime)
        .Field("m_bigBridge", &C::m_bigBridge)
        .Field("m_smallBridge", &C::m_smallBridge)
        .Method("CheckWinLossPoints", &C::CheckWinLossPoints)
        .Method("EndGame", &C::EndGame);
}
