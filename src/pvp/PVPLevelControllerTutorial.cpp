/*
 * Counts the deaths of a mission as statistics. Start marks the mission as in progress and
 * subscribes to the hub's death event; from then on each death reaches OnSceneObjectDied, which
 * sorts the victim by its layer, asks the projectile's instigator information who fired and with
 * what, and sends the matching increments back through the hub. Besides the subscription flag the
 * component keeps no state, so totals live with whoever receives those increments.
 */
#include "pvp/PVPLevelControllerTutorial.h"

#include "combat/units/StatsKey.h"
#include "combat/weapons/InstigatorScript.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/TypeInfoScript.h"
#include "core/state/GlobalManager.h"
#include "missions/MissionManagerScript.h"
#include "store/CurrencyOnDeathScript.h"

using MM = MessageManagerScript;

namespace {

// The three layers are compared by number, and the header quotes the same numbers, so a change has
// to be made in both places.
constexpr int kAllyLayer = 15;
constexpr int kEnemyLayer = 16;
constexpr int kBuildingLayer = 26;

bool OnLayer(const engine::GameObject* gob, int layer) {
    return engine::IsPresent(gob) && gob->layer() == layer;
}

std::string Stat(StatsKey key) {
    return std::string(StatsKeyName(key));
}

/// Every unit-type name whose type shares a bit with the object's unit type.
template <class F>
void ForEachUnitName(const engine::GameObject* gob, F&& f) {
    // The unit type is a bit mask, so one object can answer to several names: type 6 matches the
    // entries with keys 2 and 4, and also one with key 6. Type 0 matches nothing and `f` is not
    // called.
    const int type = static_cast<int>(TypeInfoScript::UnitTypeOf(gob));
    for (const auto& [key, name] : TypeInfoScript::m_UnitNameDict)
        if ((key & type) > 0) f(name);
}

/// The type information of the weapon that fired the projectile: the recorded weapon's, else the
/// instigator information's own object's.
const TypeInfoScript* FiringWeaponInfo(const engine::GameObject* projectile) {
    if (!engine::IsPresent(projectile)) return nullptr;
    auto* inst = projectile->GetComponent<InstigatorScript>();
    if (!inst) return nullptr;
    // A recorded weapon settles the lookup alone; the instigator information's own object is asked
    // only when no weapon was recorded.
    if (inst->m_WeaponRef) return inst->m_WeaponRef->GetComponent<TypeInfoScript>();
    return inst->gameObject()->GetComponent<TypeInfoScript>();
}

}  // namespace

void PVPLevelControllerTutorial::Start() {
    if (auto* gm = GlobalManager::Get())
        gm->lastmissionState = MissionManagerScript::MissionState::InProgress;
    MM::SceneObjectDiedEventList.Subscribe(this, &PVPLevelControllerTutorial::OnSceneObjectDied);
    m_subscribed = true;
}

void PVPLevelControllerTutorial::OnDestroy() {
    // Without a Start there is no subscription, hence the flag. Once subscribed, the hub must drop
    // this object before it goes away.
    if (m_subscribed)
        MM::SceneObjectDiedEventList.Unsubscribe(this, &PVPLevelControllerTutorial::OnSceneObjectDied);
}

bool PVPLevelControllerTutorial::ShotByPlayer(const engine::GameObject* projectile) const {
    if (!engine::IsPresent(projectile)) return false;
    auto* inst = projectile->GetComponent<InstigatorScript>();
    return inst && inst->m_InstigatorRef && inst->m_InstigatorRef->CompareTag("Hovren");
}

bool PVPLevelControllerTutorial::IsAlly(const engine::GameObject* gob) const {
    return OnLayer(gob, kAllyLayer);
}

bool PVPLevelControllerTutorial::IsEnemy(const engine::GameObject* gob) const {
    return OnLayer(gob, kEnemyLayer);
}

bool PVPLevelControllerTutorial::IsBuilding(const engine::GameObject* gob) const {
    return OnLayer(gob, kBuildingLayer);
}

std::string PVPLevelControllerTutorial::WeaponGroupName(const engine::GameObject* projectile) const {
    const auto* info = FiringWeaponInfo(projectile);
    if (!info) return "";
    // Uses `find` because indexing would insert an empty entry into the shared dictionary. The
    // empty result matters to OnSceneObjectDied, which then leaves out the per-group statistic.
    auto it = TypeInfoScript::m_WeaponGroupNameDict.find(info->m_WeaponGroup);
    return it == TypeInfoScript::m_WeaponGroupNameDict.end() ? "" : it->second;
}

std::string PVPLevelControllerTutorial::WeaponName(const engine::GameObject* projectile) const {
    const auto* info = FiringWeaponInfo(projectile);
    if (!info) return "";
    auto it = TypeInfoScript::m_WeaponNameDict.find(info->m_WeaponType);
    return it == TypeInfoScript::m_WeaponNameDict.end() ? "" : it->second;
}

void PVPLevelControllerTutorial::OnSceneObjectDied(engine::GameObject* gob, engine::GameObject* projectile) {
    const bool shot = ShotByPlayer(projectile);
    if (IsAlly(gob)) {
        ForEachUnitName(gob, [](const std::string& name) {
            MM::IncStatEvent(name + Stat(StatsKey::AlliesKilled), 1.0f);
        });
        // Outside the name loop, so it counts once per death however many names the ally matches.
        if (shot) MM::IncStatEvent(Stat(StatsKey::AlliesKilledByPlayer), 1.0f);
    } else if (IsEnemy(gob)) {
        // An enemy that dies in any other way sends nothing, not even its currency.
        if (!shot) return;
        const std::string group = WeaponGroupName(projectile);
        const auto* currency = gob->GetComponent<CurrencyOnDeathScript>();
        // Each matching name gets its own full set. An enemy with two names, a known weapon group
        // and 50 standard currency sends eight increments, with the 50 sent whole under both
        // names.
        ForEachUnitName(gob, [&](const std::string& name) {
            MM::IncStatEvent(name + Stat(StatsKey::EnemiesKilled), 1.0f);
            MM::IncStatEvent(name + Stat(StatsKey::EnemiesKilledByPlayer), 1.0f);
            if (!group.empty()) MM::IncStatEvent(name + "EnemiesKilledBy" + group, 1.0f);
            if (currency && currency->m_CurrencyType == CurrencyOnDeathScript::CurrencyType::Standard)
                MM::IncStatEvent(name + "StandardCurrency", static_cast<float>(currency->m_CurrencyAmount));
        });
    } else if (shot && IsBuilding(gob)) {
        MM::IncStatEvent(Stat(StatsKey::BuildingKilledByPlayer), 1.0f);
    }
}

ENGINE_COMPONENT(PVPLevelControllerTutorial) {}
