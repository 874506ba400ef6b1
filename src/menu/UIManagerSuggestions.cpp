// The recommendation after repeated losses of one mission, and the consumable pictures.
#include "arsenal/WeaponLoadout.h"
#include "core/state/GlobalManager.h"
#include "menu/UIManager.h"
#include "plugins/PluginsManager.h"

namespace {

// Reads a whole number from a game variable. A missing or empty value gives the fallback silently;
// text that std::stoi rejects, or a number too large for int, gives it with a warning.
int Variable(const char* name, int fallback) {
    const auto text = PluginsManager::GetVariableValue(name);
    if (!text || text->empty()) return fallback;
    try {
        return std::stoi(*text);
    } catch (...) {
        engine::Debug::LogWarning(std::string("UIManager: game variable ") + name + " is not a number");
        return fallback;
    }
}

}  // namespace

// Chooses the advice in two stages: upgrades after the first number of repeats, then missing
// weapons or upgrades after a further number. Only the mission recorded in the global state
// qualifies, and try-before-buy missions never do.
eSuggestivePopType UIManager::IsSuggestivePopToShow(const std::string& missionKey) const {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile || !gm->m_dataWarehouse || missionKey != gm->m_SuggestiveMissionName)
        return eSuggestivePopType::None;
    const auto mission = gm->m_dataWarehouse->m_missionDataManager.GetMissionForKey(missionKey);
    if (!mission || mission->MissionCategory() == eMissionCategory::Try_Before_Buy)
        return eSuggestivePopType::None;
    // Any required vehicle other than low altitude is judged by the last used high-altitude one.
    const bool low = mission->RequiredVehicle() == eVehicleType::LOWALITITUDE;
    const auto owned = gm->m_playerProfile->GetlastUsedVehicle(low ? eVehicleType::LOWALITITUDE
                                                                   : eVehicleType::HIGHALTITUDE);
    const auto vehicle =
        owned ? gm->m_dataWarehouse->m_vehicleDataManager.GetVehicleForKey(owned->VehicleKey) : nullptr;
    // a: some equipped weapon's rating with its installed upgrades differs from its total rating.
    // b: no equipped weapon, bombs and AMR aside, is below the selected tier. c: some slot has
    // nothing equipped. Without a vehicle these starting values stay, and the result is None.
    bool a = false, b = true, c = false;
    if (vehicle)
        for (const auto& slot : vehicle->m_weaponSlots) {
            const auto equipped = gm->m_playerProfile->GetEquippedWeaponOfType(slot.m_myWeponType);
            if (!equipped) {
                c = true;
                continue;
            }
            auto& weapons = gm->m_dataWarehouse->m_weaponDataManager;
            const auto upgraded =
                weapons.GetWeaponWithUpgrade(equipped->WeaponKey, equipped->WeaponUpgrades.get());
            const auto record = weapons.GetWeaponForKey(equipped->WeaponKey);
            if (!upgraded || !record) continue;
            a = a || upgraded->m_threatRating != record->GetTotalThreatRatingForWeapon();
            if (record->m_myType != Group::Bomb && record->m_myType != Group::AMR)
                b = b && record->m_tierIndex >= gm->m_currentSeledtedTier;
        }
    const int n = Variable("Succesive_NLosses", 2);
    const int z = Variable("Succesive_ZLosses", 1);
    // The repeat count is compared for equality, so each stage shows at one count only. With the
    // fallbacks 2 and 1, a count of 2 can give the upgrade warning, 3 the weapon warning or, with
    // all slots filled, the upgrade warning again; 4 gives None.
    const int r = gm->m_SuggestiveMissionRepeatCnt;
    if (r == n && a && b) return eSuggestivePopType::UpgradeWarning;
    if (!(b && r == n + z)) return eSuggestivePopType::None;
    if (c) return low ? eSuggestivePopType::WeaponWarning_AMR : eSuggestivePopType::WeaponWarning_Bomb;
    return a ? eSuggestivePopType::UpgradeWarning : eSuggestivePopType::None;
}

engine::Sprite* UIManager::GetConsumableImage(Consumable type) const {
    static constexpr std::pair<Consumable, const char*> kNames[] = {
        {Consumable::LA_ROCKETDAMAGE, "la_rocketdamage"},
        {Consumable::LA_MGDAMAGE, "la_mgdamage"},
        {Consumable::LA_MISSILESTRIKE, "la_missilestrike"},
        {Consumable::HA_MISSILEDAMAGE, "ha_missiledamage"},
        {Consumable::HA_RAPIDCANNON, "ha_rapidcannon"},
        {Consumable::HA_AIRSTRIKE, "ha_airstrike"}};
    std::string name;
    for (const auto& [t, n] : kNames)
        if (t == type) name = n;
    // Sprite names are compared exactly, so a picture must carry the lower-case name from the
    // table to be found. Otherwise the first picture is used, or null when the list is empty.
    for (const auto& sprite : m_consumableImages)
        if (sprite && sprite->name() == name) return sprite.get();
    return m_consumableImages.empty() ? nullptr : m_consumableImages.front().get();
}
