/*
 * Runs one mission from start to result: it watches unit, stat and named events, keeps combo and
 * score, and decides when the mission is won or lost. Awake subscribes the handlers and OnDestroy
 * detaches them; Start resets the counters, schedules the timed rules and loads the objectives.
 * Deaths become stat events, and stat changes come back through OnStatChanged to be scored.
 * Timers, the enemy check and the player's death all lead to EndMission, which acts only while
 * m_MissionState is InProgress. Wins are counted down in m_winConditionCount, whereas a single
 * loss ends the mission.
 */
#include "missions/MissionManagerScript.h"

#include <cmath>
#include <memory>

#include "combat/hovren/PlayerHovrenControllerScript.h"
#include "combat/units/StatManagerScript.h"
#include "combat/units/StatsKey.h"
#include "combat/weapons/InstigatorScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/TextHelpers.h"
#include "core/state/GlobalManager.h"
#include "core/state/RawDataHandler.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "hud/panels/D_Panel_HUDMainMenu.h"
#include "missions/MissionData.h"
#include "missions/MissionIndicatorScript.h"
#include "missions/MissionObjectiveBase.h"
#include "missions/ObjectiveIndicator.h"
#include "missions/PointObjective.h"
#include "missions/TutorialManager.h"

using MM = MessageManagerScript;
using UT = TypeInfoScript::UnitType;

// Static, so all instances share it; FindHovren fills it again whenever it is empty.
engine::Ref<PlayerHovrenControllerScript> MissionManagerScript::m_HovrenController;

namespace {

bool OnLayer(const engine::GameObject* gob, MissionManagerScript::LayerType layer) {
    return engine::IsPresent(gob) && gob->layer() == static_cast<int>(layer);
}

bool IsWin(MissionManagerScript::MissionState s) {
    return s == MissionManagerScript::MissionState::Completed ||
           s == MissionManagerScript::MissionState::Completed_Survival;
}

/// Every unit-name entry whose key shares a bit with the unit's type.
template <class F>
void ForEachUnitName(const engine::GameObject* gob, F&& f) {
    // Unit types are bit masks, so one unit can match several names. A type of 5 matches the keys
    // 1 and 4 and also a combined key such as 7, and f runs once for each; a type of 0 matches
    // none.
    const int type = static_cast<int>(TypeInfoScript::UnitTypeOf(gob));
    for (const auto& [key, name] : TypeInfoScript::m_UnitNameDict)
        if ((key & type) > 0) f(name);
}

/// The points of a kill statistic and whether the one-in-three bonus applies.
std::pair<int, bool> PointsFor(const std::string& stat) {
    using S = MissionManagerScript::Score;
    struct Row {
        const char* stat;
        S points;
        bool bonus;
    };
    // A statistic not listed here earns nothing. That includes totals such as
    // AllSoldierEnemiesKilledByPlayer, so a kill that raises several statistics scores only
    // through the listed ones.
    static const Row kRows[] = {
        {"TankEnemiesKilledByPlayer", S::TypeTank, true},
        {"HeliEnemiesKilledByPlayer", S::TypeAircraft, true},
        {"SAMEnemiesKilledByPlayer", S::TypeAA, false},
        {"APCEnemiesKilledByPlayer", S::TypeVehicle, true},
        {"SSMEnemiesKilledByPlayer", S::TypeVehicle, true},
        {"BunkerEnemiesKilledByPlayer", S::TypeStatic, true},
        {"AASiteEnemiesKilledByPlayer", S::TypeStatic, true},
        {"JeepEnemiesKilledByPlayer", S::TypeTruck, true},
        {"TruckEnemiesKilledByPlayer", S::TypeTruck, true},
        {"RadarEnemiesKilledByPlayer", S::TypeTruck, true},
        {"SoldierMGEnemiesKilledByPlayer", S::TypeSoldier, true},
        {"SoldierRPGEnemiesKilledByPlayer", S::TypeSoldier, true},
    };
    for (const auto& r : kRows)
        if (stat == r.stat) return {static_cast<int>(r.points), r.bonus};
    return {0, false};
}

}  // namespace

// ---- Static operations.

bool MissionManagerScript::IsHovren(const engine::GameObject* gob) {
    return OnLayer(gob, LayerType::Hovren);
}
bool MissionManagerScript::IsAlly(const engine::GameObject* gob) {
    return OnLayer(gob, LayerType::Ally);
}
bool MissionManagerScript::IsEnemy(const engine::GameObject* gob) {
    return OnLayer(gob, LayerType::Enemy);
}
bool MissionManagerScript::IsBuilding(const engine::GameObject* gob) {
    return OnLayer(gob, LayerType::Building);
}

std::string MissionManagerScript::MissionStateName(MissionState state) {
    // The state's numeric value is the index, so the order here must follow the enum. A value
    // outside the table is returned as its number in text form.
    static const char* const kNames[] = {"Invalid",
                                         "InProgress",
                                         "Completed",
                                         "Completed_Survival",
                                         "Failed_HovrenKilled",
                                         "Failed_AlliesKilled",
                                         "Failed_AlliesDefeated",
                                         "Failed_EnemyAtPoint",
                                         "Failed_TimeExpired",
                                         "Failed_ProjFired"};
    const int i = static_cast<int>(state);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : std::to_string(i);
}

std::string MissionManagerScript::GetMissionStateLocalizationKey(MissionState state) {
    // The key is built from the state's name, so changing a name in the table above also changes
    // which translation is looked up.
    return MISSION_STATE_PREFIX + MissionStateName(state);
}

void MissionManagerScript::FindHovren() {
    // Both references are looked up only while empty, so repeated calls are cheap and a call made
    // before the object exists can succeed later.
    if (!m_HovrenRef) m_HovrenRef = engine::GameObject::FindWithTag("Hovren");
    if (m_HovrenRef && !m_HovrenController)
        m_HovrenController = m_HovrenRef->GetComponent<PlayerHovrenControllerScript>();
}

bool MissionManagerScript::TransformWithinLevelConstraint(const engine::Transform* transform) {
    FindHovren();
    if (!m_AnchorRef) m_AnchorRef = engine::GameObject::FindWithTag("HovrenAnchor");
    if (!m_HovrenRef || !m_HovrenController || !m_AnchorRef || !engine::IsPresent(transform)) return false;
    const engine::Vector3 a = transform->position();
    const engine::Vector3 b = m_AnchorRef->transform()->position();
    // Height is left out: a unit 3 away in x and 4 in z is 5 away, however high it flies. The
    // limit itself counts as outside, and any missing reference above also gives false.
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz) < m_HovrenController->m_CameraConstraintRadius;
}

std::vector<engine::GameObject*> MissionManagerScript::FindSceneObjectsWithTagInLayer(const std::string& tag,
                                                                                      int layer) {
    std::vector<engine::GameObject*> out;
    // Each call walks all the objects of the scenes. Allies does this four times and Enemies
    // twice, so neither belongs in per-frame code.
    for (auto* gob : engine::GameObject::AllInScenes(true))
        if (gob->activeSelf() && gob->CompareTag(tag) && gob->layer() == layer) out.push_back(gob);
    return out;
}

std::vector<engine::GameObject*> MissionManagerScript::Allies() const {
    std::vector<engine::GameObject*> out;
    for (const char* tag : {"Vehicle", "Soldier", "Building", "BuildingMetal"})
        for (auto* gob : FindSceneObjectsWithTagInLayer(tag, static_cast<int>(LayerType::Ally)))
            out.push_back(gob);
    return out;
}

std::vector<engine::GameObject*> MissionManagerScript::Enemies() const {
    std::vector<engine::GameObject*> out;
    // Enemies at height -100 or below are left out, so they do not hold up the win in
    // CheckEnemiesRemaining either.
    for (const char* tag : {"Vehicle", "Soldier"})
        for (auto* gob : FindSceneObjectsWithTagInLayer(tag, static_cast<int>(LayerType::Enemy)))
            if (gob->transform()->position().y > -100.0f) out.push_back(gob);
    return out;
}

// ---- Lifecycle.

void MissionManagerScript::Awake() {
    // This must come first, because the cinematic subscription below depends on the controller it
    // finds.
    FindHovren();
    MM::PlayerTakeDamageEventList.Subscribe(this, &MissionManagerScript::OnPlayerTakeDamage);
    MM::SceneObjectActivatedEventList.Subscribe(this, &MissionManagerScript::OnSceneObjectActivated);
    MM::SceneObjectDeactivatedEventList.Subscribe(this, &MissionManagerScript::OnSceneObjectDeactivated);
    MM::SceneObjectDiedEventList.Subscribe(this, &MissionManagerScript::OnSceneObjectDied);
    MM::StatChangedEventList.Subscribe(this, &MissionManagerScript::OnStatChanged);
    MM::NamedEventList.Subscribe(this, &MissionManagerScript::OnNamedEvent);
    if (m_HovrenController) {
        CinematicController::CinematicEndEventList.Subscribe(this, &MissionManagerScript::CinematicEnded);
        // Remembered because the controller may be found or lost later; OnDestroy relies on this
        // flag and not on the controller.
        m_cinematicSubscribed = true;
    }
}

void MissionManagerScript::Start() {
    auto* gm = GlobalManager::Get();
    m_ScoreComboLength = 5.0f;
    m_MissionState = MissionState::InProgress;
    m_MissionStartTime = engine::Time::time();
    if (gm) gm->lastmissionState = MissionState::InProgress;
    using engine::PlayerPrefs;
    // These values live in the player preferences, which outlast a level, so the last mission's
    // figures must be wiped before counting begins.
    PlayerPrefs::SetInt("KillBonusStandard", 0);
    PlayerPrefs::SetInt("KillBonusPremium", 0);
    PlayerPrefs::SetInt("XPBonusMultiplier", 1);
    PlayerPrefs::SetFloat("MissionDuration", 0.0f);
    PlayerPrefs::SetInt("InfantryKills", 0);
    PlayerPrefs::SetInt("TanksDestroyed", 0);
    PlayerPrefs::SetInt("VehiclesDestroyed", 0);
    PlayerPrefs::SetInt("MissionScore", 0);
    ResetCombo();
    for (auto* unit : Allies()) unit->SendMessage("OnSetActive", true);
    for (auto* unit : Enemies()) unit->SendMessage("OnSetActive", true);
    if (m_WinRule.m_Condition == WinCondition::TimeExpired) Invoke("MissionWinTimer", m_WinRule.m_Threshold);
    // The list exists only for these two conditions. CheckForObjectsNearPoints then keeps adding
    // to it from one check to the next; without it, each call starts with an empty list of its
    // own.
    if (m_WinRule.m_Condition == WinCondition::AlliesAtPoint ||
        m_WinRule.m_Condition == WinCondition::AlliesRescued)
        AlliesRescued = ObjectList{};
    else
        AlliesRescued.reset();
    // Each time limit gets its own timer, and the earliest to fire decides, because
    // MissionLossTimer does nothing once the mission is over.
    for (const auto& rule : m_LossRules) {
        if (rule.m_Condition != LossCondition::TimeExpired) continue;
        Invoke("MissionLossTimer", rule.m_Threshold);
        MM::MissionIsTimeContrained(rule.m_Threshold);
    }
    InvokeRepeating("CheckWinLossPoints", 1.0f, 1.0f);
    if (!m_hudController)
        if (auto* canvas = engine::GameObject::Find("Canvas"))
            m_hudController = canvas->GetComponentInChildren<D_Panel_HUDMainMenu>(true);
    const bool pvp = gm && gm->m_IsPVP;
    if (!pvp) {
        if (m_hudController && m_hudController->m_refObjectiveIndicator)
            m_hudController->m_refObjectiveIndicator->RegisterMissionInfo();
        m_allObjectives.clear();
        m_winObjs.clear();
        m_loseObjs.clear();
        const auto mission = gm ? gm->m_CurrentSelectedMission : nullptr;
        // Only the win objectives that loaded count towards the win.
        m_winConditionCount = LoadAllSecondaryObjective(
            TextHelpers::Split(mission ? mission->m_winConditionKeys : "", ','), true);
        // The returned count is dropped on purpose of the rule that one loss is enough: only wins
        // are counted down.
        LoadAllSecondaryObjective(TextHelpers::Split(mission ? mission->m_loseConditionsKeys : "", ','),
                                  false);
        if (gm) gm->m_ResultScreenObjectives.clear();
        auto* tutorial = TutorialManager::Get();
        // GlobalTimeOut joins the win objectives, but its count is not added to
        // m_winConditionCount, so it does not raise the number of wins needed.
        if (!tutorial || tutorial->CurrentState() >= TutorialManager::S5_REWARDS_5)
            LoadAllSecondaryObjective({"GlobalTimeOut"}, true);
    }
    // The flag keeps the handler from being subscribed twice and tells OnDestroy that there is
    // something to remove.
    if (auto* raw = RawDataHandler::Instance(); raw && !m_rawDataSubscribed) {
        MM::MissionEndEventList.Subscribe(raw, &RawDataHandler::OnGameEnd);
        m_rawDataSubscribed = true;
    }
}

int MissionManagerScript::LoadAllSecondaryObjective(const std::vector<std::string>& keys,
                                                    bool isWinCondition) {
    int loaded = 0;
    for (const auto& key : keys) {
        // Empty keys can come from splitting an empty or unevenly separated list, and would
        // otherwise be reported as missing assets.
        if (key.empty()) continue;
        auto* objective = engine::Resources::Load<MissionObjectiveBase>("MissionObjectives/" + key);
        if (!objective) {
            // A missing asset is skipped and not counted. If one of two win keys fails to load,
            // the result is 1 and a single win ends the mission, where a count of 2 could never be
            // reached.
            engine::Debug::LogError("MissionManagerScript: no objective asset \"MissionObjectives/" + key +
                                    "\"; the mission goes on without it");
            continue;
        }
        engine::Debug::Log("Objective loaded: " + key + (isWinCondition ? " (win)" : " (lose)"));
        const int kind = static_cast<int>(objective->m_myType);
        ObjectiveIndicator* panel =
            m_hudController ? m_hudController->m_refObjectiveIndicator.get() : nullptr;
        // The slot passed is the count before this objective is added. m_hudSlotCount carries over
        // between calls, so the rows for win and lose objectives follow one another.
        if (kind >= 0 && kind <= 5 && panel && objective->m_showInHUD)
            panel->SetObjectives(LocalizationManager::GetTranslation(objective->m_descriptionKey),
                                 m_hudSlotCount, objective->m_textColor, objective->m_iconName,
                                 isWinCondition);
        objective->Init(this);
        objective->SubscribeMissionEnd();
        objective->MissionCompleteEvent.Subscribe(this, &MissionManagerScript::OnAnObjectiveComplete);
        // Each objective is held twice: in the full list, used for lookup and clean-up, and in the
        // win or lose list, which tells OnAnObjectiveComplete how to treat it.
        m_allObjectives.emplace_back(objective);
        (isWinCondition ? m_winObjs : m_loseObjs).emplace_back(objective);
        // The count stops rising at 4, and objectives hidden from the HUD take no slot.
        if (m_hudSlotCount <= 3 && objective->m_showInHUD) ++m_hudSlotCount;
        ++loaded;
    }
    if (m_hudController && m_hudController->m_refObjectiveIndicator)
        m_hudController->m_refObjectiveIndicator->ObjectiveCount = m_hudSlotCount;
    return loaded;
}

void MissionManagerScript::Update() {
    const int s = static_cast<int>(std::floor(engine::Time::time() - m_MissionStartTime));
    // Sends the statistic at most once per whole second: at 12.7 s the value is 12, and nothing
    // more is sent until 13. Since timeReached only grows, a start time moved forward causes
    // silence, not a falling value.
    if (s > timeReached && m_MissionState == MissionState::InProgress) {
        timeReached = s;
        MM::SetStatEvent("MissionDuration", static_cast<float>(s));
    }
}

void MissionManagerScript::OnDestroy() {
    MM::PlayerTakeDamageEventList.Unsubscribe(this, &MissionManagerScript::OnPlayerTakeDamage);
    MM::SceneObjectActivatedEventList.Unsubscribe(this, &MissionManagerScript::OnSceneObjectActivated);
    MM::SceneObjectDeactivatedEventList.Unsubscribe(this, &MissionManagerScript::OnSceneObjectDeactivated);
    MM::SceneObjectDiedEventList.Unsubscribe(this, &MissionManagerScript::OnSceneObjectDied);
    MM::StatChangedEventList.Unsubscribe(this, &MissionManagerScript::OnStatChanged);
    MM::NamedEventList.Unsubscribe(this, &MissionManagerScript::OnNamedEvent);
    // Only what was really subscribed is removed; both flags were set at the moment of
    // subscribing.
    if (m_cinematicSubscribed)
        CinematicController::CinematicEndEventList.Unsubscribe(this, &MissionManagerScript::CinematicEnded);
    if (m_rawDataSubscribed)
        if (auto* raw = RawDataHandler::Instance())
            MM::MissionEndEventList.Unsubscribe(raw, &RawDataHandler::OnGameEnd);
    // The objective assets outlive the level: they start clean in the next one.
    for (auto& objective : m_allObjectives)
        if (objective) {
            MM::MissionEndEventList.Unsubscribe(objective.get(), &MissionObjectiveBase::OnMissionEnd);
            objective->Reset();
        }
}

void MissionManagerScript::OnApplicationPause(bool paused) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_IsPVP) return;
    if (paused) {
        m_beforPause = engine::WallClock::UtcNow();
    } else {
        // The pause is measured on the wall clock and cut to whole seconds, so a pause of 7.9 s
        // moves the start time by 7. Only PvP missions get this far.
        const auto pause =
            std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::UtcNow() - m_beforPause);
        m_MissionStartTime += static_cast<float>(pause.count());
    }
}

void MissionManagerScript::CinematicEnded(CinematicController::ClipID clipId) {
    // Either intro may open the mission; the end of another clip is ignored.
    if (clipId == CinematicController::ClipID::PVE_INTRO || clipId == CinematicController::ClipID::PVP_INTRO)
        MM::MissionStartEvent();
}

// ---- Ending the mission.

void MissionManagerScript::EndMission(MissionState endState) {
    // The first ending wins. Later timers, deaths or checks may still call in, and they must not
    // overwrite the result or send the events again.
    if (m_hasMissionEnded || m_MissionState != MissionState::InProgress) return;
    auto* gm = GlobalManager::Get();
    if (IsWin(endState)) {
        // Each reported win takes one off. With two win objectives the first call leaves 1 and
        // returns, and the second reaches 0 and goes on. If none loaded, the count falls from 0 to
        // -1 and the first win ends the mission.
        if (--m_winConditionCount > 0) return;
        MM::IncStatEvent("MissionCompleted", 1.0f);
        if (gm) gm->m_isPVEMissionWon = true;
    } else {
        if (gm) gm->m_isPVEMissionWon = false;
        // The player's death is not one of the loaded objectives, so its result row is requested
        // here directly.
        if (endState == MissionState::Failed_HovrenKilled) OnAnObjectiveComplete("PlayerDied", -1);
    }
    // The kills go into the profile only past the checks above, so each finished mission is added
    // once and a partial win adds nothing.
    if (gm && gm->m_playerProfile)
        if (auto data = gm->m_playerProfile->PlayerData()) {
            data->m_infantryKilled +=
                static_cast<int>(StatManagerScript::GetStat("AllSoldierEnemiesKilledByPlayer"));
            data->m_vehicleKilled +=
                static_cast<int>(StatManagerScript::GetStat("AllVehicleEnemiesKilledByPlayer"));
        }
    // The order matters to listeners: during MissionEndingEvent the state is still InProgress, and
    // by MissionEndEvent it is final. Changing the state also stops UpdateMissionScore from
    // scoring later statistics.
    MM::MissionEndingEvent(endState);
    m_MissionState = endState;
    // The exact time, fractions included, replaces the whole seconds that Update reported.
    MM::SetStatEvent("MissionDuration", engine::Time::time() - m_MissionStartTime);
    MM::MissionEndEvent(endState);
    m_hasMissionEnded = true;
}

void MissionManagerScript::AddResultRow(const MissionObjectiveBase& objective) {
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    GlobalManager::ResultScreenObjectives row;
    // The row stores the description's translation key, not the translated text, along with the
    // progress reached at this moment.
    row.Desc = objective.m_descriptionKey;
    row.ProgressVal = objective.m_acquiredCount;
    row.MaxProgressVal = objective.m_thresholdCount;
    row.iconName = objective.m_iconName;
    gm->m_ResultScreenObjectives.push_back(row);
}

void MissionManagerScript::OnAnObjectiveComplete(const std::string& key, int) {
    auto* gm = GlobalManager::Get();
    // Handled before the search because no loaded objective needs to carry this key. Rows already
    // collected are kept.
    if (key == "PlayerDied") {
        AddResultRow(MissionObjectiveBase::RecordPlayerDeath());
        return;
    }
    for (const auto& objective : m_allObjectives) {
        // The search does not stop at the first match, so objectives that share a key each get a
        // row.
        if (!objective || objective->m_objectiveKey != key) continue;
        if (gm) gm->m_lastCompleteObjective = objective.get();
        const bool lose = std::find(m_loseObjs.begin(), m_loseObjs.end(), objective) != m_loseObjs.end();
        // A loss wipes the rows gathered so far, so the result screen shows the reason for the
        // defeat and not the goals met before it.
        if (lose && gm) gm->m_ResultScreenObjectives.clear();
        AddResultRow(*objective);
    }
}

// ---- Timed rules.

void MissionManagerScript::MissionWinTimer() {
    // The win still goes through the countdown in EndMission, so with other win objectives open
    // the timer alone does not finish the mission.
    if (m_MissionState == MissionState::InProgress) EndMission(MissionState::Completed);
}

void MissionManagerScript::MissionLossTimer() {
    if (m_MissionState == MissionState::InProgress) EndMission(MissionState::Failed_TimeExpired);
}

void MissionManagerScript::OnNamedEvent(const std::string& eventName, const std::string& eventMessage) {
    // Counting starts only once the enemy spawns have run out, since a low number of enemies
    // before that could just be a gap between waves. The message must be the name of the enemy
    // layer.
    if (eventName != "OnSpawnsExhausted" || m_MissionState != MissionState::InProgress ||
        m_WinRule.m_Condition != WinCondition::EnemiesRemaining ||
        eventMessage != engine::LayerMask::LayerToName(static_cast<int>(LayerType::Enemy)))
        return;
    // A repeated event would otherwise stack a second repeating check on top of the first.
    CancelInvoke("CheckEnemiesRemaining");
    InvokeRepeating("CheckEnemiesRemaining", 1.0f, 1.0f);
}

void MissionManagerScript::CheckEnemiesRemaining() {
    if (m_MissionState != MissionState::InProgress) return;
    // The threshold itself is enough: with 2, the rule is met as soon as two or fewer enemies are
    // left.
    if (static_cast<float>(Enemies().size()) > m_WinRule.m_Threshold) return;
    // Cancelled before the win is reported. If EndMission still waits for other wins, this rule
    // has taken one off the count, not one more every second.
    CancelInvoke("CheckEnemiesRemaining");
    EndMission(MissionState::Completed);
}

void MissionManagerScript::CheckWinLossPoints() {
    if (m_MissionState != MissionState::InProgress) {
        // The repeating call removes itself on its first run after the mission has ended.
        CancelInvoke("CheckWinLossPoints");
        return;
    }
    MM::CheckForPointsReached(missionIndicator ? missionIndicator->detectionRadius : defaultWinPointRadius);
}

int MissionManagerScript::CheckForObjectsNearPoints(const Rule& rule, float defaultRadius, float& nearest,
                                                    bool sendStatEvents) {
    // The rule is recognised by its address, so callers must pass m_WinRule itself; a copy would
    // be treated as a loss rule and counted as enemies.
    const bool allies = &rule == &m_WinRule;
    const char* stat = allies ? "AlliesAtPoint" : "EnemiesAtPoint";
    PointObjective::ObjectList found;
    PointObjective::ObjectList ownRescued;
    PointObjective::ObjectList& rescued = AlliesRescued ? *AlliesRescued : ownRescued;
    // If the rule has no points, nearest comes back as the default radius.
    nearest = defaultRadius;
    for (const auto& point : rule.m_Points) {
        PointObjective::ExaminePoint(point.get(), defaultRadius, allies, rule.m_UnitType,
                                     rule.m_DeactivateUnitAtPoint, found, rescued, nearest);
        if (!sendStatEvents) continue;
        if (m_WinRule.m_Condition == WinCondition::AlliesRescued)
            MM::SetStatEvent(stat, static_cast<float>(rescued.size()));
        else if (rule.m_DeactivateUnitAtPoint)
            MM::IncStatEvent(stat, static_cast<float>(found.size()));
        else
            MM::SetStatEvent(stat, static_cast<float>(found.size()));
    }
    // With statistics on, the result is the stored total, which can include earlier checks;
    // without them it is what this scan found.
    return sendStatEvents ? static_cast<int>(StatManagerScript::GetStat(stat))
                          : static_cast<int>(found.size());
}

// ---- Unit bookkeeping.

void MissionManagerScript::OnSceneObjectActivated(engine::GameObject* gob) {
    const bool ally = IsAlly(gob);
    if (!ally && !IsEnemy(gob)) return;
    // Spawned only ever rises here, while Remaining is lowered again on deactivation: three
    // arrivals and one departure leave 3 spawned and 2 remaining.
    ForEachUnitName(gob, [&](const std::string& name) {
        MM::IncStatEvent(name + (ally ? "AlliesSpawned" : "EnemiesSpawned"), 1.0f);
        MM::IncStatEvent(name + (ally ? "AlliesRemaining" : "EnemiesRemaining"), 1.0f);
    });
}

void MissionManagerScript::OnSceneObjectDeactivated(engine::GameObject* gob) {
    const bool ally = IsAlly(gob);
    if (!ally && !IsEnemy(gob)) return;
    ForEachUnitName(gob, [&](const std::string& name) {
        const std::string stat = name + (ally ? "AlliesRemaining" : "EnemiesRemaining");
        MM::SetStatEvent(stat, StatManagerScript::GetStat(stat) - 1.0f);
    });
}

bool MissionManagerScript::ShotByPlayer(const engine::GameObject* killer) const {
    if (!engine::IsPresent(killer)) return false;
    auto* inst = killer->GetComponent<InstigatorScript>();
    // The tag is tested on the instigator and not on the killer itself, because the killer may be
    // a projectile fired by the player.
    return inst && inst->m_InstigatorRef && inst->m_InstigatorRef->CompareTag("Hovren");
}

namespace {
/// The killing weapon's type component: the instigator's weapon's, else the one beside the instigator.
const TypeInfoScript* KillingWeaponInfo(const engine::GameObject* killer) {
    if (!engine::IsPresent(killer)) return nullptr;
    auto* inst = killer->GetComponent<InstigatorScript>();
    if (!inst) return nullptr;
    // Once a weapon is set there is no fallback: if it lacks the component, the result is null
    // even when the killer has one.
    if (inst->m_WeaponRef) return inst->m_WeaponRef->GetComponent<TypeInfoScript>();
    return killer->GetComponent<TypeInfoScript>();
}
}  // namespace

std::string MissionManagerScript::WeaponGroupName(const engine::GameObject* killer) const {
    const auto* info = KillingWeaponInfo(killer);
    // An empty name means unknown, and OnSceneObjectDied then skips the statistic for the weapon
    // or its group.
    if (!info) return "";
    auto it = TypeInfoScript::m_WeaponGroupNameDict.find(info->m_WeaponGroup);
    return it == TypeInfoScript::m_WeaponGroupNameDict.end() ? "" : it->second;
}

std::string MissionManagerScript::WeaponName(const engine::GameObject* killer) const {
    const auto* info = KillingWeaponInfo(killer);
    if (!info) return "";
    auto it = TypeInfoScript::m_WeaponNameDict.find(info->m_WeaponType);
    return it == TypeInfoScript::m_WeaponNameDict.end() ? "" : it->second;
}

void MissionManagerScript::OnSceneObjectDied(engine::GameObject* gob, engine::GameObject* killer) {
    // An object reported as its own killer is ignored altogether, even when it is the Hovren, so
    // such a death does not end the mission.
    if (m_MissionState != MissionState::InProgress || gob == killer) return;
    const bool shot = ShotByPlayer(killer);
    if (IsHovren(gob)) {
        EndMission(MissionState::Failed_HovrenKilled);
    } else if (IsAlly(gob)) {
        // Ally losses count whoever caused them, but only a player's shot adds to the
        // friendly-fire statistic and breaks the combo.
        ForEachUnitName(gob, [](const std::string& name) { MM::IncStatEvent(name + "AlliesKilled", 1.0f); });
        if (shot) {
            MM::IncStatEvent("AlliesKilledByPlayer", 1.0f);
            ResetCombo();
        }
    } else if (IsEnemy(gob)) {
        if (shot) {
            // The combo must rise before the kill statistics are sent, because their changes are
            // scored with the current multiplier. After a reset that is 0, and the first kill
            // would score nothing.
            RaiseCombo();
            const std::string group = WeaponGroupName(killer);
            ForEachUnitName(gob, [&](const std::string& name) {
                MM::IncStatEvent(name + "EnemiesKilled", 1.0f);
                MM::IncStatEvent(name + "EnemiesKilledByPlayer", 1.0f);
                if (!group.empty()) MM::IncStatEvent(name + "EnemiesKilledBy" + group, 1.0f);
            });
        }
        // Outside the check for the player's shot, so this statistic counts kills with the weapon
        // by anyone.
        if (const std::string weapon = WeaponName(killer); !weapon.empty())
            MM::IncStatEvent("EnemiesKilledBy" + weapon, 1.0f);
    } else if (shot && IsBuilding(gob)) {
        MM::IncStatEvent("BuildingKilledByPlayer", 1.0f);
    }
}

// ---- Combo and score.

void MissionManagerScript::OnPlayerTakeDamage() {
    ResetCombo();
}

void MissionManagerScript::RaiseCombo() {
    // The old countdown is stopped first, so each kill opens a fresh window of m_ScoreComboLength,
    // set to 5 s in Start. Left running, it would end the new combo too early.
    StopCoroutine("ResetScoreComboMultiplier");
    ++m_ScoreComboMultiplier;
    StartCoroutine("ResetScoreComboMultiplier");
    MM::SetStatEvent("MissionScoreCombo", static_cast<float>(m_ScoreComboMultiplier));
    // The first kill of a chain is not a combo yet: three quick kills bring the multiplier to 3
    // and add 2 here.
    if (m_ScoreComboMultiplier >= 2) MM::IncStatEvent("MissionScoreComboKills", 1.0f);
}

void MissionManagerScript::ResetCombo() {
    m_ScoreComboMultiplier = 0;
    MM::SetStatEvent("MissionScoreCombo", 0.0f);
}

engine::Routine MissionManagerScript::ResetScoreComboMultiplier() {
    co_await engine::WaitForSeconds(m_ScoreComboLength);
    ResetCombo();
}

void MissionManagerScript::OnStatChanged(const std::string& stat, float value, StatChangeType) {
    UpdateMissionScore(stat, value);
}

void MissionManagerScript::UpdateMissionScore(const std::string& stat, float value) {
    // MissionScore must be excluded because this method raises it, and the change comes back here
    // through OnStatChanged. Values that truncate to 0 are dropped as well.
    if (m_MissionState != MissionState::InProgress || static_cast<int>(value) == 0 || stat == "MissionScore")
        return;
    if (StatsKeyFromName(stat) < 0) return;
    const int factor = engine::Random::Range(0, 3) == 1 ? 100 : 1;
    const auto [points, bonus] = PointsFor(stat);
    const int p = points * (bonus ? factor : 1);
    // Statistics without points end here, among them MissionScoreBase, which is raised below and
    // also comes back through OnStatChanged.
    if (p == 0) return;
    MM::IncStatEvent("MissionScoreBase", static_cast<float>(p));
    // The base score leaves the combo out, and this one includes it: 10 points with a multiplier
    // of 3 and a value of 1 add 10 to the base and 30 here. The product of multiplier and value is
    // cut to a whole number before the points are applied.
    MM::IncStatEvent("MissionScore",
                     static_cast<float>(p * static_cast<int>(m_ScoreComboMultiplier * value)));
}

// Invoke, InvokeRepeating and StartCoroutine name their targets by string, so each method started
// that way is registered here under exactly the same text. Renaming one means changing both
// places.
ENGINE_COMPONENT(MissionManagerScript) {
    type.Field("missionIndicator", &MissionManagerScript::missionIndicator)
        .Field("m_WinRule", &MissionManagerScript::m_WinRule)
        .Field("m_LossRules", &MissionManagerScript::m_LossRules)
        .Field("defaultWinPointRadius", &MissionManagerScript::defaultWinPointRadius)
        .Field("m_hudController", &MissionManagerScript::m_hudController)
        .Method("MissionWinTimer", &MissionManagerScript::MissionWinTimer)
        .Method("MissionLossTimer", &MissionManagerScript::MissionLossTimer)
        .Method("CheckWinLossPoints", &MissionManagerScript::CheckWinLossPoints)
        .Method("CheckEnemiesRemaining", &MissionManagerScript::CheckEnemiesRemaining)
        .Method("ResetScoreComboMultiplier", &MissionManagerScript::ResetScoreComboMultiplier);
}
