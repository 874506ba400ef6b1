#pragma once
#include <string>

#include "engine/Engine.h"

/// Marks a unit that a homing, non-silent shot is tracking; may move the unit to another layer meanwhile.
class TrackedByProjScript : public engine::Behaviour {
public:
    std::string m_LayerSwitchName;
    int m_DefaultLayer = 0;
    engine::Ref<engine::GameObject> m_TrackingProj;

    void Awake() override { m_DefaultLayer = gameObject()->layer(); }
    void OnEnable() override { m_TrackingProj = nullptr; }
    void OnDisable() override { gameObject()->SetLayer(m_DefaultLayer); }
    void OnTrackedByProj(engine::GameObject* shot);
    void OnEndTrackedByProj(engine::GameObject* shot);
    bool IsTracked() const { return static_cast<bool>(m_TrackingProj); }
};
