/*
 * Looks up controls in `graphics` and changes them on behalf of the screens. FindControl turns a
 * name or a position into an object, and the setters act on that object or on one of its
 * components. When the lookup yields nothing, a setter leaves everything as it was.
 */
#include "menu/widgets/InformationPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

ENGINE_COMPONENT(InformationPanel) {
    type.Field("graphics", &InformationPanel::graphics);
}

engine::GameObject* InformationPanel::FindControl(const std::string& name, int index) const {
    // Index -1 searches by name, and the first match wins. With other values the name plays no
    // part in the choice, so -2 is logged and gives nullptr.
    if (index == -1) {
        for (const auto& g : graphics)
            if (g && g->name() == name) return g.get();
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(graphics.size())) {
        engine::Debug::LogError("InformationPanel " + gameObject()->name() + ": no control at index " +
                                std::to_string(index));
        return nullptr;
    }
    return graphics[static_cast<std::size_t>(index)].get();
}

void InformationPanel::SetVisibility(const std::string& name, bool state) {
    if (auto* control = FindControl(name, -1)) control->SetActive(state);
}

void InformationPanel::SetText(const std::string& name, const std::string& value, int index) {
    auto* text = GetControl<engine::Text>(name, index);
    if (!text) return;
    text->gameObject()->SetActive(true);
    text->SetText(value);
}

void InformationPanel::SetImage(const std::string& name, engine::Sprite* picture, int index) {
    if (auto* image = GetControl<engine::Image>(name, index)) image->sprite = picture;
}
