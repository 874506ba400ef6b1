#pragma once
#include "engine/Engine.h"
#include "engine/physics/RaycastHit.h"

/// A height fuse on a shot: bursts it at a set height above the ground below its launch point.
class ProjHeightDetonateScript : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_Transform;
    float m_MinHeight = 25.0f;
    /// The height at which the shot bursts.
    float m_pointOfDetonation = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Bursts the shot when something lies within `m_MinHeight` below it.
    void HeightCheck();

private:
    bool HitsOther(const engine::RaycastHit& hit) const;
};
