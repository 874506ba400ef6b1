#pragma once
#include <tuple>

#include "arsenal/PaidObjectData.h"
#include "core/foundations/TypeInfoScript.h"

/// One weapon slot of a catalogue aircraft: the weapon group it takes.
class WeaponSlotData : public PaidObjectData {
public:
    TypeInfoScript::WeaponGroup m_myWeponType = TypeInfoScript::WeaponGroup::None;

    TypeInfoScript::WeaponGroup MyWeaponType() const { return m_myWeponType; }
    /// Logs a slot without a weapon group.
    void ValidateData() override;

    static auto JsonFields() {
        return std::tuple_cat(PaidObjectData::JsonFields(),
                              std::make_tuple(JsonField("m_myWeponType", &WeaponSlotData::m_myWeponType)));
    }
};
