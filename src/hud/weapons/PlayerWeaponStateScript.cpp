/*
 * Stores the latest state text and colour and copies them to the text component on the same
 * object; without one, only the stored pair changes.
 */
#include "hud/weapons/PlayerWeaponStateScript.h"

#include "engine/ui/Text.h"

void PlayerWeaponStateScript::Awake() {
    m_TextMesh = GetComponent<engine::Text>();
}

void PlayerWeaponStateScript::Show(const std::string& text, const engine::Color& color) {
    m_StateText = text;
    m_StateColor = color;
    if (auto* label = m_TextMesh.get()) {
        label->SetText(text);
        label->color = color;
    }
}

ENGINE_COMPONENT(PlayerWeaponStateScript) {}
