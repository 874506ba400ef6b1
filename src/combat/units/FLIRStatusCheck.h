#pragma once
#include "engine/Engine.h"

/// Records whether the Hovren's thermal flag is on; sits on the scene object "FLIRStatus".
class FLIRStatusCheck : public engine::Behaviour {
public:
    bool FLIRMode = true;

    void Awake() override;
    void OnDestroy() override;

    void OnFlirOn() { FLIRMode = true; }
    void OnFlirOff() { FLIRMode = false; }
};
