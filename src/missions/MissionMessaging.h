#pragma once
#include <string>

#include "engine/Engine.h"

class FadeingOut;

/// Shows the hub's prioritised HUD messages on a fading label: a higher priority replaces the one shown.
class MissionMessaging : public engine::Behaviour {
public:
    engine::Ref<FadeingOut> m_MissionMessagingObj;

    void Start() override;
    void OnDestroy() override;
    void HudMsgRecieved(const std::string& text, float priority);
};
