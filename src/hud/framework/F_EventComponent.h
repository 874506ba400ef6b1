#pragma once
#include "engine/Engine.h"
#include "hud/framework/F_Event.h"

/// A listener of `F_Event` while it is enabled; derived components answer `OnEvent`.
class F_EventComponent : public engine::Behaviour, public F_Event::F_EventListener {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::any OnEvent(int id, const std::vector<std::any>& arguments) override;
};
