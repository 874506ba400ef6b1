/*
 * Works out at construction which priced items are worth a badge, then answers queries about them
 * by kind mask, item name, weapon group or consumable type. The saved list of seen names is loaded
 * first, because AddOffer compares against it to tell new offers from old ones. SaveAllData later
 * replaces that list with the names tracked in this run. A separate set of flags per menu place is
 * switched, saved and loaded independently of the offers.
 */
#include "menu/services/NotificationManager.h"

#include <algorithm>

#include "core/foundations/UtilityClass.h"
#include "core/persistence/DataSaveUtility.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engine/Debug.h"
#include "store/pricing/ItemCollection.h"
#include "store/pricing/PricingPlugin.h"

namespace {

// Queries walk the kinds in this order, which matters where the first match decides the answer.
constexpr NotificationManager::eNotItems kKindOrder[] = {
    NotificationManager::Weapons,     NotificationManager::Vehicles, NotificationManager::Packs,
    NotificationManager::Consumables, NotificationManager::IAP,      NotificationManager::Gatcha,
    NotificationManager::Inbox};

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Uses find rather than operator[], so asking about a kind adds no entry; an absent kind counts as
// false.
bool Flag(const std::map<NotificationManager::eNotItems, bool>& map, NotificationManager::eNotItems kind) {
    const auto it = map.find(kind);
    return it != map.end() && it->second;
}

/// The offer window check reads an item's discount flag and its "start;end" extra.
struct OfferView {
    std::string Extra_4;
    bool isDiscounted = false;
};

}  // namespace

const char* NotificationManager::KindName(eNotItems kind) {
    switch (kind) {
        case Weapons:
            return "Weapons";
        case Vehicles:
            return "Vehicles";
        case Packs:
            return "Packs";
        case Consumables:
            return "Consumables";
        case IAP:
            return "IAP";
        case Gatcha:
            return "Gatcha";
        case Inbox:
            return "Inbox";
        default:
            return "None";
    }
}

// These strings are also the save keys in SaveData and LoadData, so changing one loses the flag
// stored under the old text.
const char* NotificationManager::PlaceName(eNotificationPlaces place) {
    switch (place) {
        case eNotificationPlaces::GLOBAL_NAV:
            return "GLOBAL_NAV";
        case eNotificationPlaces::BASE_BUTTON:
            return "BASE_BUTTON";
        case eNotificationPlaces::CARRIER_UPGRADE:
            return "CARRIER_UPGRADE";
        case eNotificationPlaces::UPGRADE_BUTTON:
            return "UPGRADE_BUTTON";
        default:
            return "NONE";
    }
}

NotificationManager::NotificationManager() {
    auto& prefs = DataSaveUtility::Instance();
    const int count = prefs.GetInt(ITEMCOUNT, 0);
    // The 10000 limit bounds the loop whatever count is stored; a zero or negative count loads
    // nothing.
    for (int i = 0; i < count && i < 10000; ++i)
        m_oldOffers.push_back(prefs.GetString(OFFERITEM + std::to_string(i), ""));

    auto* gm = GlobalManager::Get();
    auto profile = gm ? gm->m_playerProfile : nullptr;
    const auto collection = GlobalManager::ItemCollection;
    std::vector<std::pair<std::string, std::string>> interesting;  // category, name
    // Without a profile or price list the error is logged and construction goes on with no
    // candidates, so the offer lists stay empty.
    if (!profile || !collection) {
        engine::Debug::LogError("No Player Profile");
    } else {
        for (const auto& [key, item] : *collection) {
            OfferView view{item.Extra(4).value_or(""), item.IsOnDiscount()};
            if (!GeneralUtils::UtilityClass::HasOfferStarted(&view)) continue;
            const std::string category = item.Category.value_or("");
            const std::string name = item.Name();
            // A weapon is dropped when it is already bought, unknown to the warehouse or above the
            // player's tier. With a last unlocked tier of 2, a weapon that unlocks at tier 3 is
            // skipped and one at tier 2 is kept.
            if (category == "Weapon") {
                if (profile->IsWeaponBought(name)) continue;
                auto weapon = gm->m_dataWarehouse
                                  ? gm->m_dataWarehouse->m_weaponDataManager.GetWeaponForKey(name)
                                  : nullptr;
                if (!weapon || profile->GetLastUnclockedTier() < weapon->UnlockAtTier()) continue;
            } else if (category == "Vehicle") {
                if (profile->IsVehicleBought(name)) continue;
            } else if (category == "Pack") {
                if (Contains(profile->PacksBought(), name)) continue;
            }
            // Candidates of every category reach this point, and the sale list is filled before
            // the pricing check below. It can therefore hold names while the lists per kind are
            // empty.
            interesting.emplace_back(category, name);
            m_itemsOnSaleList.push_back(name);
        }
    }
    if (!KVPlugins::Pricing::PricingPlugin::Instance().IsInitialized()) {
        engine::Debug::LogError("Not Manager Init");
        return;
    }
    // The category text picks the list and the kind; a category with no branch here stays in the
    // sale list only. IAP passes false, so its names are not recorded as seen.
    for (const auto& [category, name] : interesting) {
        if (category == "Weapon")
            AddOffer(Weapons, m_wepaonsOnOffer, name, true);
        else if (category == "Vehicle")
            AddOffer(Vehicles, m_vehiclesOnOffer, name, true);
        else if (category == "Pack")
            AddOffer(Packs, m_packsOnOffer, name, true);
        else if (category == "Gatcha")
            AddOffer(Gatcha, m_gatchaOnOffer, name, true);
        else if (category == "Consumable")
            AddOffer(Consumables, m_cosnumablesOnOffer, name, true);
        else if (category == "IAP")
            AddOffer(IAP, m_iapOffers, name, false);
    }
}

// Puts a name on offer for its kind and marks the kind as new if the name is not in m_oldOffers.
// With A in the old list, adding A and then B lists both, but only B sets the new flag. Names with
// seenTracked also go into m_newOffers, which is what SaveAllData stores.
void NotificationManager::AddOffer(eNotItems kind, std::vector<std::string>& list, const std::string& name,
                                   bool seenTracked) {
    m_itemsOnOffer[kind] = true;
    list.push_back(name);
    if (seenTracked) m_newOffers.push_back(name);
    if (!Contains(m_oldOffers, name)) {
        if (seenTracked) engine::Debug::LogError(std::string("Adding it to new offers : ") + KindName(kind));
        m_newItemsOnOffer[kind] = true;
    }
}

// Each kind is a single bit, so a mask can ask for several at once: 6 asks for weapons (2) and
// vehicles (4), and one of them on offer is enough.
bool NotificationManager::ShouldShowNotification(int mask) const {
    for (auto kind : kKindOrder)
        if ((mask & kind) && Flag(m_itemsOnOffer, kind)) return true;
    return false;
}

// Does not stop at the first hit, so that each new kind in the mask is logged.
bool NotificationManager::IsANewOfferThere(int mask) const {
    bool any = false;
    for (auto kind : kKindOrder)
        if ((mask & kind) && Flag(m_newItemsOnOffer, kind)) {
            engine::Debug::LogError(std::string("new offer available  : ") + KindName(kind));
            any = true;
        }
    return any;
}

// The first masked kind that is on offer decides alone. With mask 6 and weapons on offer, only the
// weapon list is searched for the name.
bool NotificationManager::ShouldShowNotification(int mask, const std::string& itemName) const {
    for (auto kind : kKindOrder) {
        if (!(mask & kind) || !Flag(m_itemsOnOffer, kind)) continue;
        switch (kind) {
            case Weapons:
                return Contains(m_wepaonsOnOffer, itemName);
            case Vehicles:
                return Contains(m_vehiclesOnOffer, itemName);
            case Packs:
                return Contains(m_packsOnOffer, itemName);
            case Consumables:
                return Contains(m_cosnumablesOnOffer, itemName);
            case Gatcha:
                return Contains(m_gatchaOnOffer, itemName);
            // IAP and Inbox have no lookup by name here and give false.
            default:
                return false;
        }
    }
    return false;
}

bool NotificationManager::IsAnyOfferRunning() const {
    return std::any_of(m_itemsOnOffer.begin(), m_itemsOnOffer.end(), [](const auto& e) { return e.second; });
}

// The offer list holds plain names without their group, so the group's keys are fetched from the
// warehouse and the two lists are checked for a common name.
bool NotificationManager::IsWeaponClassOnOffer(TypeInfoScript::WeaponGroup group) const {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_dataWarehouse) return false;
    const auto keys = gm->m_dataWarehouse->m_weaponDataManager.GetWeaponkeysOfType(group);
    return std::any_of(m_wepaonsOnOffer.begin(), m_wepaonsOnOffer.end(),
                       [&](const auto& n) { return Contains(keys, n); });
}

bool NotificationManager::IsConsumableTypeOnOffer(TypeInfoScript::ConsumableType type) const {
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_dataWarehouse) return false;
    const auto keys =
        gm->m_dataWarehouse->m_consumableDataManager.GetAllConsumablePackKeysForType(type, false);
    return std::any_of(m_cosnumablesOnOffer.begin(), m_cosnumablesOnOffer.end(),
                       [&](const auto& n) { return Contains(keys, n); });
}

// Takes one name off the weapon, vehicle or pack list and clears the kind's flags only when that
// list becomes empty. An unknown name changes nothing. Inbox has no list, so its flags are cleared
// directly; the remaining kinds are left as they are. m_newOffers is not touched, so a removed
// offer is still saved as seen.
void NotificationManager::RemoveFromOfferList(eNotItems kind, const std::string& itemName) {
    std::vector<std::string>* list = kind == Weapons    ? &m_wepaonsOnOffer
                                     : kind == Vehicles ? &m_vehiclesOnOffer
                                     : kind == Packs    ? &m_packsOnOffer
                                                        : nullptr;
    if (list) {
        const auto it = std::find(list->begin(), list->end(), itemName);
        if (it == list->end()) return;
        list->erase(it);
        if (list->empty()) {
            // The count test keeps operator[] from creating an entry for a kind that was never on
            // offer.
            if (m_itemsOnOffer.count(kind)) m_itemsOnOffer[kind] = false;
            if (m_newItemsOnOffer.count(kind)) m_newItemsOnOffer[kind] = false;
        }
        return;
    }
    if (kind == Inbox) {
        engine::Debug::LogError("removing inbox");
        if (m_itemsOnOffer.count(Inbox) && m_newItemsOnOffer.count(Inbox)) {
            m_itemsOnOffer[Inbox] = false;
            m_newItemsOnOffer[Inbox] = false;
        }
    }
}

bool NotificationManager::ShouldShowNotification(eNotificationPlaces place) const {
    const auto it = m_showNotification.find(place);
    return it != m_showNotification.end() && it->second;
}

void NotificationManager::TurnOnNotificationAt(eNotificationPlaces place) {
    m_showNotification[place] = true;
}

void NotificationManager::TurnOffNotification(eNotificationPlaces place) {
    // Only an existing entry is changed; a place with no entry already reads as off.
    if (auto it = m_showNotification.find(place); it != m_showNotification.end()) it->second = false;
}

void NotificationManager::SaveData() {
    for (const auto& [place, on] : m_showNotification)
        DataSaveUtility::Instance().SetBool(PlaceName(place), on);
}

// emplace does not overwrite, so a place that already has a flag in memory keeps it and the stored
// value is ignored.
void NotificationManager::LoadData() {
    for (auto place : {eNotificationPlaces::GLOBAL_NAV, eNotificationPlaces::BASE_BUTTON,
                       eNotificationPlaces::CARRIER_UPGRADE, eNotificationPlaces::UPGRADE_BUTTON,
                       eNotificationPlaces::NONE})
        m_showNotification.emplace(place, DataSaveUtility::Instance().GetBool(PlaceName(place), false));
}

// The count is written along with the names, and the constructor reads no further than it. If five
// names shrink to three, the keys for entries 3 and 4 stay in the store but are not read.
void NotificationManager::SaveAllData() {
    DistillOldFromNew();
    auto& prefs = DataSaveUtility::Instance();
    prefs.SetInt(ITEMCOUNT, static_cast<int>(m_oldOffers.size()));
    for (std::size_t i = 0; i < m_oldOffers.size(); ++i)
        prefs.SetString(OFFERITEM + std::to_string(i), m_oldOffers[i]);
}

// Replaces the list instead of merging, so an offer that is absent from this run counts as new
// when it returns.
void NotificationManager::DistillOldFromNew() {
    m_oldOffers = m_newOffers;
}

// The key goes to the shared save data without a prefix, so it has to differ from the other keys
// stored there.
bool NotificationManager::IsButtonClicked(const std::string& key) {
    return DataSaveUtility::Instance().GetBool(key, false);
}

void NotificationManager::OnButtonClicked(const std::string& key) {
    DataSaveUtility::Instance().SetBool(key, true);
}
