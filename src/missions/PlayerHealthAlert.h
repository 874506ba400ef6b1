#pragma once
#include <string>

#include "engine/Engine.h"

class HealthScript;

/// An alert posted once, when the player's health falls below a level.
struct PlayerHealthAlert {
    engine::Ref<HealthScript> m_playerHealthScript;
    /// A percentage in content; a fraction once set up.
    float m_healthPrcntg = 0.0f;
    std::string m_msgKey;
    float m_priority = 0.0f;

    /// Nothing without a health component to watch.
    void Init(HealthScript* health);
    void Remove();
    void CheckForHealth(float fraction);

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_healthPrcntg", &PlayerHealthAlert::m_healthPrcntg},
                               std::pair{"m_msgKey", &PlayerHealthAlert::m_msgKey},
                               std::pair{"m_priority", &PlayerHealthAlert::m_priority});
    }
};
