#pragma once
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Engine.h"

/// Debris thrown from a wreck: the pieces fly apart, sink through the ground after a while and are put
/// back in place before the object frees itself in the pool.
class ShrapnelScript : public engine::Behaviour {
public:
    struct ShrapInfo {
        /// A debris piece with a rigid body and a collider.
        engine::Ref<engine::GameObject> m_ShrapRef;
        engine::Vector3 m_DefaultPos;
        engine::Quaternion m_DefaultRot;
        float m_ExplosionForce = 100.0f;
        engine::Vector3 m_AngularVelocity;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_ShrapRef", &ShrapInfo::m_ShrapRef},
                                   std::pair{"m_ExplosionForce", &ShrapInfo::m_ExplosionForce},
                                   std::pair{"m_AngularVelocity", &ShrapInfo::m_AngularVelocity});
        }
    };

    std::vector<ShrapInfo> m_ShrapnelList;
    int m_SleepCount = 0;

    void Awake() override;
    void OnSpawnedBy(engine::GameObject* spawner);
    void StartCleanUp();
    void FinishCleanUp();

private:
    void Throw();
};
