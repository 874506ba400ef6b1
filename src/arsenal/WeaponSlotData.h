#pragma once
#include <tuple>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/JsonRecord.h"

/// One weapon slot of a catalogue aircraft: the weapon group it takes.
class WeaponSlotData {
public:
    TypeInfoScript::WeaponGroup m_myWeponType = TypeInfoScript::WeaponGroup::None;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_myWeponType", &WeaponSlotData::m_myWeponType));
    }
};
