/*
 * Start caches the input module found on the same object, Update rebuilds the text from it each
 * frame, and OnGUI draws that text. Without a module the text stays empty.
 */
#include "menu/input/DebugMouse.h"

#include "engine/ui/ImmediateGui.h"

ENGINE_COMPONENT(DebugMouse) {}

namespace {
const char* Word(bool v) {
    return v ? "True" : "False";
}
}  // namespace

void DebugMouse::Start() {
    m_module = GetComponent<engine::RemoteTouchInputModule>();
}

void DebugMouse::Update() {
    auto* module = m_module.get();
    if (!module) return;
    // The previous submit state comes first, then the current one: a button named "Submit" that
    // was just pressed reads "Submit False  True".
    m_text = module->submitButton + " " + Word(module->lastSubmit) + "  " + Word(module->submit);
    if (module->hasPointer) m_text += " TVOS mouse exists";
}

void DebugMouse::OnGUI() {
    // Five labels stacked in the top-left corner, each indented by two blanks.
    for (int i = 0; i < 5; ++i)
        engine::ImmediateGui::Label(engine::Rect(10, 10 + 20.0f * static_cast<float>(i), 600, 20),
                                    "  " + m_text);
}
