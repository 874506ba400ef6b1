#pragma once
#include <string>

#include "engine/Engine.h"

/// An alert posted every time a matching projectile is fired at a matching target.
struct ProjectileAlertData {
    enum class eTargetType : int { Hovren = 0, Enemy = 1, Ally = 2, None = 3 };

    std::string m_msgKey;
    float m_priority = 0.0f;
    /// Optional; compared without leading and trailing blanks.
    std::string m_projName;
    eTargetType m_targetType = eTargetType::Hovren;

    void Init();
    void Remove();
    void OnProjFired(const std::string& projName, engine::Transform* target);

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_msgKey", &ProjectileAlertData::m_msgKey},
                               std::pair{"m_priority", &ProjectileAlertData::m_priority},
                               std::pair{"m_projName", &ProjectileAlertData::m_projName},
                               std::pair{"m_targetType", &ProjectileAlertData::m_targetType});
    }
};
