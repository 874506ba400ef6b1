#pragma once
#include <tuple>
#include <utility>

#include "engine/Engine.h"
#include "engine/math/Vector3.h"

/// One cloud of a cloud-flow background: the cloud, the object it follows, its speed and starting place.
struct Cloud {
    float m_MoveSpeed = 0.0f;
    engine::Ref<engine::GameObject> m_Cloud;
    engine::Ref<engine::GameObject> m_CloudFollower;
    engine::Vector3 m_OriginalLocalPos;

    static auto ContentFields() {
        return std::make_tuple(std::pair{"m_MoveSpeed", &Cloud::m_MoveSpeed},
                               std::pair{"m_Cloud", &Cloud::m_Cloud},
                               std::pair{"m_CloudFollower", &Cloud::m_CloudFollower},
                               std::pair{"m_OriginalLocalPos", &Cloud::m_OriginalLocalPos});
    }
};
