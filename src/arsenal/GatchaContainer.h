#pragma once
#include <string>
#include <tuple>

#include "core/persistence/JsonRecord.h"

/// A priced item's membership of one mystery crate: the crate's key and the item's chance in percent.
class GatchaContainer {
public:
    std::string m_gatchaID;
    float m_probablity = 0.0f;

    const std::string& GatchaId() const { return m_gatchaID; }
    float Probablity() const { return m_probablity; }

    static auto JsonFields() {
        return std::make_tuple(JsonField("m_gatchaID", &GatchaContainer::m_gatchaID),
                               JsonField("m_probablity", &GatchaContainer::m_probablity));
    }
};
