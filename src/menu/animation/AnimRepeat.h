#pragma once
#include <tuple>
#include <utility>

#include "engine/math/Vector4.h"

/// One repeat of an animation element: the next value and how long it takes.
class AnimRepeat {
public:
    engine::Vector4 m_nextValue;
    float m_duration = 0.0f;

    const engine::Vector4& NextValue() const { return m_nextValue; }
    float Duration() const { return m_duration; }

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_nextValue", &AnimRepeat::m_nextValue},
                               std::pair{"m_duration", &AnimRepeat::m_duration});
    }
};
