/*
 * Plain data for one element: two four-part values and a duration, listed by name for content
 * loading.
 */
#pragma once
#include <tuple>
#include <utility>

#include "engine/math/Vector4.h"

/// An animation element's initial values.
class AnimStartInfo {
public:
    engine::Vector4 m_from;
    engine::Vector4 m_to;
    float m_duration = 0.0f;

    // The strings are the content keys, so renaming a member must leave them alone.
    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_from", &AnimStartInfo::m_from},
                               std::pair{"m_to", &AnimStartInfo::m_to},
                               std::pair{"m_duration", &AnimStartInfo::m_duration});
    }
};
