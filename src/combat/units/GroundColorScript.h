#pragma once
#include <vector>

#include "engine/Engine.h"
#include "engine/rendering/MeshRenderer.h"

/// The ground's thermal-view switch: the "_Active" flag of its materials.
class GroundColorScript : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> m_RendererList;

    void Awake() override;
    void OnDestroy() override;

    void OnFlirOn() { SetActiveFlag(1.0f); }
    void OnFlirOff() { SetActiveFlag(0.0f); }

private:
    void SetActiveFlag(float value);
};
