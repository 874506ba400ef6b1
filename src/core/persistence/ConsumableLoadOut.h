#pragma once
#include <string>
#include <tuple>

#include "core/foundations/TypeInfoScript.h"
#include "core/persistence/JsonRecord.h"

/// An owned consumable: its type and count.
class ConsumableLoadOut {
public:
    TypeInfoScript::ConsumableType m_consumableType = TypeInfoScript::ConsumableType::LA_ROCKETDAMAGE;
    int m_consumableCount = 0;

    /// The type number under K, the count under K + the type's name + "ConsumableCount".
    void SaveData(const std::string& key) const;
    void LoadData(const std::string& key);
    static std::string TypeName(TypeInfoScript::ConsumableType type);

    static auto JsonFields() {
        return std::make_tuple(JsonField("ConusmableType", &ConsumableLoadOut::m_consumableType),
                               JsonField("Count", &ConsumableLoadOut::m_consumableCount));
    }
};
