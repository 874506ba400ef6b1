#pragma once
#include "core/shared/MissionState.h"
#include "engine/Engine.h"

/// The crosshair that a jammer hides; gone at the mission end.
class CrosshairEventScript : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void CrossHairHUDVisibility(bool visibility);

private:
    void OnMissionEnd(MissionState) { gameObject()->SetActive(false); }
};
