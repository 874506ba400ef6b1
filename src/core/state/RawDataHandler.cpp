/*
 * Keeps the next menu screen's name and the player profile on an object that outlives scene
 * changes, and answers weapon lookups from the catalogue asset. Without a catalogue the single
 * lookups return null and the list lookups return an empty list.
 */
#include "core/state/RawDataHandler.h"

#include "core/state/WarehouseData.h"

ENGINE_COMPONENT(RawDataHandler) {
    type.Field("ForceState", &RawDataHandler::ForceState)
        .Field("m_dataWarehouse", &RawDataHandler::m_dataWarehouse);
}

void RawDataHandler::Awake() {
    m_playerProfile = std::make_shared<PlayerProfile>();
    engine::Object::DontDestroyOnLoad(gameObject());
    // The handler that woke last is the one Instance returns.
    m_Instance = this;
}

// The mission state is ignored, so a win and a loss open the same screen.
void RawDataHandler::OnGameEnd(MissionManagerScript::MissionState) {
    ForceState = "UGUIResultScreenPanel";
}

namespace {
template <class List>
typename List::value_type First(const List& list) {
    return list.empty() ? nullptr : list.front();
}
}  // namespace

std::shared_ptr<MGWeaponData> RawDataHandler::GetMachineGun() const {
    return m_dataWarehouse ? First(m_dataWarehouse->m_weaponDataManager.AllMGs()) : nullptr;
}

std::shared_ptr<CannonData> RawDataHandler::GetCannon() const {
    return m_dataWarehouse ? First(m_dataWarehouse->m_weaponDataManager.AllCannons()) : nullptr;
}

std::shared_ptr<MissileLauncherData> RawDataHandler::GetMissile() const {
    return m_dataWarehouse ? First(m_dataWarehouse->m_weaponDataManager.AllMissileLaunchers()) : nullptr;
}

std::vector<std::shared_ptr<WeaponData>> RawDataHandler::GetEquippedWeapons() const {
    return GetEquippedWeapons({"cannon_1", "rocket_1"});
}

std::vector<std::shared_ptr<WeaponData>> RawDataHandler::GetEquippedWeapons(
    const std::vector<std::string>& keys) const {
    // The result can be shorter than the keys, so positions need not line up: if the second of
    // three keys is unknown, the third weapon sits at index 1.
    std::vector<std::shared_ptr<WeaponData>> out;
    if (!m_dataWarehouse) return out;
    for (const auto& key : keys)
        if (auto weapon = m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(key)) out.push_back(weapon);
    return out;
}
