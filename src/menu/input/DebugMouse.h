#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/ui/RemoteTouchInputModule.h"

/// A developer overlay with the TV touch input module's submit state.
class DebugMouse : public engine::Behaviour {
public:
    engine::Ref<engine::RemoteTouchInputModule> m_module;
    std::string m_text;

    void Start() override;
    void Update() override;
    void OnGUI() override;
};
