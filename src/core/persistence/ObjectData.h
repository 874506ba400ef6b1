/*
 * Gives catalogue entries a key and a name, and lists both as JSON fields under their member
 * names.
 */
#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"

/// Base of every keyed catalogue entry.
class ObjectData {
public:
    // Virtual, so an entry of a derived type can be deleted through an ObjectData pointer.
    virtual ~ObjectData() = default;

    const std::string& Key() const { return m_key; }
    void SetKey(const std::string& key) { m_key = key; }
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

    std::string m_key;
    std::string m_name;

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_key", &ObjectData::m_key),
                               JsonField("m_name", &ObjectData::m_name));
    }
};
