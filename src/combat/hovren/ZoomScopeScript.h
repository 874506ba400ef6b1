#pragma once
#include "engine/Engine.h"

/// The zoom scope overlay, shown while the camera is zoomed.
class ZoomScopeScript : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_ScopeTexture;

    void Awake() override;
    void OnDestroy() override;

    void OnZoomOn();
    void OnZoomOff(bool playSound);
};
