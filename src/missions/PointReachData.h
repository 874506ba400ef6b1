#pragma once
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"

/// An alert posted once, when a unit of the type and side stands at one of the points.
struct PointReachData {
    bool IsAllies = false;
    TypeInfoScript::UnitType m_unitType = TypeInfoScript::UnitType::None;
    std::vector<engine::Ref<engine::Transform>> m_points;
    float m_priority = 0.0f;
    std::string m_msgKey;

    void Init();
    void Remove();
    /// A point's own sphere collider gives its radius, else `radius`.
    void PointReachAlgo(float radius);

    static auto ContentFields() {
        return std::make_tuple(std::pair{"IsAllies", &PointReachData::IsAllies},
                               std::pair{"m_unitType", &PointReachData::m_unitType},
                               std::pair{"m_points", &PointReachData::m_points},
                               std::pair{"m_priority", &PointReachData::m_priority},
                               std::pair{"m_msgKey", &PointReachData::m_msgKey});
    }
};
