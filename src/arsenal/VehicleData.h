/*
 * Describes one aircraft as plain catalogue data on top of the fields shared by paid objects.
 * JsonFields ties each member to its key, the accessors give read access, and the few methods
 * answer questions from the stored values alone. The members are public, so whoever holds a shared
 * pointer to a catalogue entry can change it for all other holders.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/PaidObjectData.h"
#include "arsenal/WeaponSlotData.h"
#include "core/shared/eVehicleType.h"

// A forward declaration is enough here, because GetUpgradeForKey only returns an empty shared_ptr
// of this type.
class UpgradeContainer;

/// A catalogue aircraft: the values that set the Hovren up in a level, its weapon and consumable slots and
/// the vehicle mods it receives.
class VehicleData : public PaidObjectData {
public:
    float m_baseAltitude = 0.0f;
    float m_baseProximity = 0.0f;
    float m_detectionRadius = 0.0f;  ///< the aircraft's range radius
    float m_baseHealth = 0.0f;
    float m_baseDamage = 0.0f;
    std::string m_vehicleDesc;
    // Appended to the 3D vehicle model path by the full-screen view; when empty, no model is
    // loaded.
    std::string m_3dModelName;
    float m_orbitSpeed = 0.0f;
    /// Key of the aircraft's progression table.
    std::string m_xpTableKey;
    // The full-screen view shows this number as the aircraft's power.
    int m_baseThreatRating = 0;
    int m_flareCapacity = 0;
    // The default ANY is a real value of a found aircraft; a failed lookup by key reports NONE
    // instead.
    eVehicleType m_myType = eVehicleType::ANY;
    std::string ambientSND;
    std::vector<WeaponSlotData> m_weaponSlots;
    int m_consumableSlotCount = 0;
    int m_unlockAtTier = 0;
    bool m_canShowInStore = true;
    std::vector<std::string> m_enabledMods;

    const std::string& VehicleDesc() const { return m_vehicleDesc; }
    const std::string& ModelName() const { return m_3dModelName; }
    int ThreatRating() const { return m_baseThreatRating; }
    int FlareCap() const { return m_flareCapacity; }
    eVehicleType MyType() const { return m_myType; }
    // The list accessors return references into this object, so they are valid only as long as it
    // lives.
    const std::vector<WeaponSlotData>& WeaponsSlots() const { return m_weaponSlots; }
    int ConsumableSlotCount() const { return m_consumableSlotCount; }
    int UnlockAtTier() const { return m_unlockAtTier; }
    bool CanBeShownInStore() const { return m_canShowInStore; }
    const std::vector<std::string>& EnabledModKeys() const { return m_enabledMods; }

    /// Whether a slot takes exactly that group.
    bool CanEquipWeaponOfType(TypeInfoScript::WeaponGroup group) const;
    /// Aircraft upgrades are not modelled: nothing for every key.
    std::shared_ptr<UpgradeContainer> GetUpgradeForKey(const std::string&) const { return nullptr; }
    void ValidateData() override { PaidObjectData::ValidateData(); }

    // A new member needs an entry here as well, or it is missing from the field list. The base
    // class fields come first, joined by tuple_cat into one flat tuple.
    static auto JsonFields() {
        using V = VehicleData;
        return std::tuple_cat(
            PaidObjectData::JsonFields(),
            std::make_tuple(
                JsonField("m_baseAltitude", &V::m_baseAltitude),
                JsonField("m_baseProximity", &V::m_baseProximity),
                JsonField("m_detectionRadius", &V::m_detectionRadius),
                JsonField("m_baseHealth", &V::m_baseHealth), JsonField("m_baseDamage", &V::m_baseDamage),
                JsonField("m_vehicleDesc", &V::m_vehicleDesc), JsonField("m_3dModelName", &V::m_3dModelName),
                JsonField("m_orbitSpeed", &V::m_orbitSpeed), JsonField("m_xpTableKey", &V::m_xpTableKey),
                JsonField("m_baseThreatRating", &V::m_baseThreatRating),
                JsonField("m_flareCapacity", &V::m_flareCapacity), JsonField("m_myType", &V::m_myType),
                JsonField("ambientSND", &V::ambientSND), JsonField("m_weaponSlots", &V::m_weaponSlots),
                JsonField("m_consumableSlotCount", &V::m_consumableSlotCount),
                JsonField("m_unlockAtTier", &V::m_unlockAtTier),
                JsonField("m_canShowInStore", &V::m_canShowInStore),
                JsonField("m_enabledMods", &V::m_enabledMods)));
    }
};
