/*
 * Clones the listed templates into the scene on Awake and sets the screen's sleep timeout on
 * Start.
 */
#include "core/state/GameManagerScript.h"

#include "engine/platform/Screen.h"

void GameManagerScript::Awake() {
    SpawnTemplates();
}

void GameManagerScript::Start() {
    engine::Screen::SetSleepTimeout(180);
}

void GameManagerScript::SpawnTemplates() {
    for (const auto& t : m_TemplateList) {
        if (!t) continue;
        if (engine::GameObject::Find(t->name())) continue;
        // The clone takes the template's name, because the Find above recognises it by that.
        if (auto* made = engine::Instantiate(t.get())) made->SetName(t->name());
    }
}

ENGINE_COMPONENT(GameManagerScript) {
    type.Field("m_TemplateList", &GameManagerScript::m_TemplateList);
}
