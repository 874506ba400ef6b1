/*
 * Holds the offer state behind the menu badges and the queries on it. The constructor fills the
 * lists and flags once; afterwards RemoveFromOfferList shrinks them, and SaveAllData records the
 * tracked names as seen for the next construction. The place flags have their own save and load
 * pair.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"

/// The menu's "new" badges: which kinds of the pricing list are on offer now, which of them are new since the
/// last save, and a flag per fixed menu place.
class NotificationManager {
public:
    // Each kind has its own bit, so kinds can be joined into a mask: Weapons | Packs is 10.
    enum eNotItems : int {
        None = 0,
        Weapons = 2,
        Vehicles = 4,
        Packs = 8,
        Consumables = 16,
        IAP = 32,
        Gatcha = 64,
        Inbox = 128,
    };
    // Flags are saved under PlaceName's text, not under these numbers.
    enum class eNotificationPlaces : int {
        GLOBAL_NAV = 0,
        BASE_BUTTON = 1,
        CARRIER_UPGRADE = 2,
        UPGRADE_BUTTON = 3,
        NONE = 999
    };

    // The saved list is one count plus numbered keys: OfferItem0, OfferItem1 and so on.
    static constexpr const char* ITEMCOUNT = "ItemCount";
    static constexpr const char* OFFERITEM = "OfferItem";

    std::map<eNotificationPlaces, bool> m_showNotification;
    std::map<eNotItems, bool> m_itemsOnOffer;
    // A kind is true here once at least one of its names was missing from m_oldOffers.
    std::map<eNotItems, bool> m_newItemsOnOffer;
    std::vector<std::string> m_itemsOnSaleList;
    std::vector<std::string> m_wepaonsOnOffer, m_vehiclesOnOffer, m_packsOnOffer, m_cosnumablesOnOffer,
        m_gatchaOnOffer, m_iapOffers;
    // Names tracked in this run, across kinds; they become m_oldOffers on saving.
    std::vector<std::string> m_newOffers;
    std::vector<std::string> m_oldOffers;
    int m_itemCountOnSale = -1;

    /// Builds the offer state from the saved seen list, the profile and the pricing list.
    NotificationManager();

    // These getters return the live lists by reference, so RemoveFromOfferList can invalidate
    // iterators a caller still holds.
    const std::vector<std::string>& WeaponsOnOffer() const { return m_wepaonsOnOffer; }
    const std::vector<std::string>& VehicleOnOffer() const { return m_vehiclesOnOffer; }
    const std::vector<std::string>& PacksOnOffer() const { return m_packsOnOffer; }
    const std::vector<std::string>& ConsumablesOnOffer() const { return m_cosnumablesOnOffer; }
    const std::vector<std::string>& GatchaOnOffer() const { return m_gatchaOnOffer; }
    const std::vector<std::string>& IAPOffers() const { return m_iapOffers; }

    bool ShouldShowNotification(int mask) const;
    bool IsANewOfferThere(int mask) const;
    bool ShouldShowNotification(int mask, const std::string& itemName) const;
    bool IsAnyOfferRunning() const;
    bool IsWeaponClassOnOffer(TypeInfoScript::WeaponGroup group) const;
    bool IsConsumableTypeOnOffer(TypeInfoScript::ConsumableType type) const;
    void RemoveFromOfferList(eNotItems kind, const std::string& itemName);
    bool ShouldShowNotification(eNotificationPlaces place) const;
    void TurnOnNotificationAt(eNotificationPlaces place);
    void TurnOffNotification(eNotificationPlaces place);
    void SaveData();
    void LoadData();
    void SaveAllData();
    void DistillOldFromNew();
    static bool IsButtonClicked(const std::string& key);
    static void OnButtonClicked(const std::string& key);

    static const char* KindName(eNotItems kind);
    static const char* PlaceName(eNotificationPlaces place);

private:
    void AddOffer(eNotItems kind, std::vector<std::string>& list, const std::string& name, bool seenTracked);
};
