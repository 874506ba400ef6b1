#pragma once
#include "engine/Engine.h"

/// The HUD's reserve-flare icons: one goes each time a reserve flare is used.
class HUD_ReserveFlares : public engine::Behaviour {
public:
    int m_ReserveFlareIcons = 3;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnUsedReserveFlare();
};
