#pragma once
#include "engine/Engine.h"
#include "engine/math/Vector2.h"

class WaterSimulator;

/// Keeps an object riding the sea: samples the surface at three points, tilts towards its slope and pulls
/// the object towards it.
class Bouyancy : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> m_WaterPlaneTransform;
    engine::Vector3 m_vInitPosition;
    bool m_bInitialized = false;
    float m_fForceMagnitude = 1.0f;
    engine::Vector3 PointA, PointB, PointC;
    engine::Vector3 colliderExtents;
    float m_fRotateSpeed = 1.0f;
    float m_fTranslateSpeed = 1.0f;
    engine::Ref<WaterSimulator> waterSimulator;
    float m_fRippleSize = 0.05f;
    float upTransformFactor = 2.0f;
    engine::Ref<engine::Collider> m_collider;
    float m_fNextRippleTime = 5.0f;
    engine::Vector2 UV, UV1;

    void Start() override;
    void Update() override;
};
