#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"

/// One effect of a modification: the name of a one-number operation and the number passed to it.
class ModMethodData {
public:
    std::string m_key;
    float m_value = 0.0f;

    const std::string& Key() const { return m_key; }
    float Value() const { return m_value; }
    void Add(const std::string& name, float value) {
        m_key = name;
        m_value = value;
    }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_key", &ModMethodData::m_key),
                               JsonField("m_value", &ModMethodData::m_value));
    }
};
