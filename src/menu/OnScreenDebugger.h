#pragma once
#include <string>

#include "engine/Engine.h"

/// The developer's on-screen text box.
class OnScreenDebugger : public engine::Behaviour {
public:
    std::string m_Text;

    void Awake() override;
    /// The debugger of the loaded scenes, or nullptr when there is none.
    static OnScreenDebugger* Instance();
    /// Shows `text`, as a new line below the shown text when `append` is set.
    static void Log(const std::string& text, bool append);

private:
    static inline engine::Ref<OnScreenDebugger> s_instance;
};
