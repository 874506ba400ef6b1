/*
 * Takes an item as a kind, a key and a count and hands it to the player's profile or, for
 * currency, to the global manager. Grant looks the key up in the warehouse catalogue that fits the
 * kind, so an item is added only if its record is found. GrantStorePackItem reports a pack's item
 * as an event and then goes through the same Grant.
 */
#include "store/StoreItemGrant.h"

#include "core/persistence/PlayerProfile.h"
#include "core/shared/PackItem.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engine/Debug.h"
#include "menu/services/UIManager.h"

// Without a global manager or a player profile the call ends at once: nothing is added and nothing
// is logged.
void StoreItemGrant::Grant(ItemType type, const std::string& key, int count, bool equipWeapon) {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return;
    // A missing warehouse turns each lookup below into null, so it ends in the same log line as an
    // unknown key. Currency does not need the catalogue.
    auto* warehouse = gm->m_dataWarehouse ? gm->m_dataWarehouse.get() : nullptr;
    auto invalid = [&key] { engine::Debug::LogError("Invalid Item Found : " + key); };
    switch (type) {
        case ItemType::Weapon:
            if (auto weapon = warehouse ? warehouse->m_weaponDataManager.GetWeaponForKey(key) : nullptr) {
                // The count plays no part for weapons and vehicles: a count of 5 still adds the
                // record once.
                gm->m_playerProfile->AddWeaponToInventory(*weapon);
                if (equipWeapon) gm->m_playerProfile->SetEquippedWeapon(key);
            } else {
                invalid();
            }
            return;
        case ItemType::Vehicle:
            if (auto vehicle = warehouse ? warehouse->m_vehicleDataManager.GetVehicleForKey(key) : nullptr)
                gm->m_playerProfile->AddVehicleToInventory(*vehicle);
            else
                invalid();
            return;
        case ItemType::Consumable:
            if (auto c = warehouse ? warehouse->m_consumableDataManager.GetConsumableForKey(key) : nullptr)
                gm->m_playerProfile->AddConsumables(c->m_myType, count);
            else
                invalid();
            return;
        case ItemType::Currency:
            gm->AddCurrencyItem(UIManager::GetCurrencyItem(key, count));
            return;
        case ItemType::TauntCard:
            return;
        default:
            invalid();
            return;
    }
}

void StoreItemGrant::GrantStorePackItem(const PackItem& item) {
    KVAEvent e;
    e.EventName = "Pack_Reward";
    e.Param_0 = ItemTypeName(item.m_itemType);
    e.Param_1 = item.m_itemKey;
    e.Param_2 = std::to_string(item.m_itemCount);
    // The last-played fields need a profile; without one the event still goes out, with those
    // fields left as they were.
    if (auto* gm = GlobalManager::Get(); gm && gm->m_playerProfile) e.FillLastPlayed(*gm->m_playerProfile);
    e.Param_9 = "Store";
    e.Param_10 = "Source";
    e.SendEvent();
    Grant(item.m_itemType, item.m_itemKey, item.m_itemCount, true);
}

std::string StoreItemGrant::ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Weapon:
            return "Weapon";
        case ItemType::Vehicle:
            return "Vehicle";
        case ItemType::Consumable:
            return "Consumable";
        case ItemType::Currency:
            return "Currency";
        case ItemType::TauntCard:
            return "TauntCard";
        case ItemType::Message:
            return "Message";
        case ItemType::Energy:
            return "Energy";
        case ItemType::None:
            return "None";
    }
    // Reached only by a number outside the cases above, since each case returns.
    return std::to_string(static_cast<int>(type));
}
