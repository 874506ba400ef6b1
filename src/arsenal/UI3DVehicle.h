#pragma once
#include "engine/Engine.h"

/// On every aircraft model shown in the menus: switches the model's ground shadows off and on.
class UI3DVehicle : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_ShadowSocket, m_leftPropellerShadow, m_rightPropellerShadow;

    void HideShadow(bool hide);
};
