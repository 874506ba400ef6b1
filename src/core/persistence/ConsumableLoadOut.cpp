/*
 * Saves and loads one consumable slot through DataSaveUtility. The slot's key holds the type
 * number, and a second key built from the type's name holds the count.
 */
#include "core/persistence/ConsumableLoadOut.h"

#include "core/persistence/DataSaveUtility.h"

// These strings become part of saved keys, so changing one would leave counts saved under the old
// name unread.
std::string ConsumableLoadOut::TypeName(TypeInfoScript::ConsumableType type) {
    using C = TypeInfoScript::ConsumableType;
    switch (type) {
        case C::LA_ROCKETDAMAGE:
            return "LA_ROCKETDAMAGE";
        case C::LA_MGDAMAGE:
            return "LA_MGDAMAGE";
        case C::LA_MISSILESTRIKE:
            return "LA_MISSILESTRIKE";
        case C::HA_MISSILEDAMAGE:
            return "HA_MISSILEDAMAGE";
        case C::HA_RAPIDCANNON:
            return "HA_RAPIDCANNON";
        case C::HA_AIRSTRIKE:
            return "HA_AIRSTRIKE";
        case C::NONE:
            return "NONE";
    }
    // A number without a member is named by its digits, as an enum's text form is.
    return std::to_string(static_cast<int>(type));
}

void ConsumableLoadOut::SaveData(const std::string& key) const {
    auto& save = DataSaveUtility::Instance();
    save.SetInt(key, static_cast<int>(m_consumableType));
    // With key "slot", type LA_MGDAMAGE and count 3, this stores 3 under
    // "slotLA_MGDAMAGEConsumableCount".
    save.SetInt(key + TypeName(m_consumableType) + "ConsumableCount", m_consumableCount);
}

void ConsumableLoadOut::LoadData(const std::string& key) {
    auto& save = DataSaveUtility::Instance();
    // The type must be loaded first, since its name is needed to build the count's key.
    m_consumableType = static_cast<TypeInfoScript::ConsumableType>(save.GetInt(key, 0));
    m_consumableCount = save.GetInt(key + TypeName(m_consumableType) + "ConsumableCount", 0);
}
