/*
 * Extends a priced catalogue entry with a slot cost, a passive flag and a list of effects, and
 * joins its three fields to the inherited JSON fields.
 */
#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "arsenal/ModMethodData.h"
#include "arsenal/PaidObjectData.h"

/// A modification: named effects applied in list order when the Hovren is assembled.
class ModBaseClass : public PaidObjectData {
public:
    int m_slotCost = 0;
    bool m_isPassive = false;
    std::vector<std::shared_ptr<ModMethodData>> m_methodInfo;

    int SlotCost() const { return m_slotCost; }
    bool IsPassive() const { return m_isPassive; }
    const std::vector<std::shared_ptr<ModMethodData>>& MethodInfo() const { return m_methodInfo; }
    // Appends without looking for an effect of the same name, so two calls with one name leave two
    // entries in the list.
    void AddModData(const std::string& name, float value) {
        auto effect = std::make_shared<ModMethodData>();
        effect->Add(name, value);
        m_methodInfo.push_back(effect);
    }

    static auto JsonFields() {
        using M = ModBaseClass;
        // Building on the base's tuple means a field added there reaches modification records too.
        return std::tuple_cat(PaidObjectData::JsonFields(),
                              std::make_tuple(JsonField("m_slotCost", &M::m_slotCost),
                                              JsonField("m_isPassive", &M::m_isPassive),
                                              JsonField("m_methodInfo", &M::m_methodInfo)));
    }
};
