#pragma once
#include "engine/Engine.h"
#include "hud/markers/MeshModifier.h"

/// Gives its object a quad mesh of a chosen size (zero: the texture's) and pivot.
class IngameMarker : public engine::Behaviour {
public:
    engine::Vector2 m_Size{0, 0};
    MeshModifier::XPivot m_XPivot = MeshModifier::XPivot::CENTER;
    MeshModifier::YPivot m_YPivot = MeshModifier::YPivot::MIDDLE;

    void Awake() override { MeshModifier::SetSize(gameObject(), m_Size, m_XPivot, m_YPivot); }
    void SetMesh() {}
};
