#pragma once
#include "engine/Engine.h"
#include "missions/MissionManagerScript.h"

/// The crosshair that a jammer hides; gone at the mission end.
class CrosshairEventScript : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;
    void CrossHairHUDVisibility(bool visibility);

private:
    void OnMissionEnd(MissionManagerScript::MissionState) { gameObject()->SetActive(false); }
};
