/*
 * Keeps one shared text box for log output: the first to awake claims it, a scene search fills an
 * empty reference, and without one Log drops the text.
 */
#include "menu/OnScreenDebugger.h"

void OnScreenDebugger::Awake() {
    if (!s_instance) s_instance = this;
}

OnScreenDebugger* OnScreenDebugger::Instance() {
    if (!s_instance) s_instance = engine::FindObjectOfType<OnScreenDebugger>();
    return s_instance.get();
}

void OnScreenDebugger::Log(const std::string& text, bool append) {
    auto* debugger = Instance();
    if (!debugger) return;
    if (append && !debugger->m_Text.empty())
        debugger->m_Text += "\n" + text;
    else
        debugger->m_Text = text;
}

ENGINE_COMPONENT(OnScreenDebugger) {}
