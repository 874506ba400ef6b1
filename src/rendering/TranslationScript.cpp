/*
 * Waits, shows an optional object, then moves down its own axis every frame.
 */
#include "rendering/TranslationScript.h"

void TranslationScript::Update() {
    const float dt = engine::Time::deltaTime();
    if (!m_StartTranslation) {
        m_CurrentTime += dt;
        if (m_CurrentTime >= m_StartAfter) {
            if (m_PlayOnStart) m_PlayOnStart->SetActive(true);
            m_StartTranslation = true;
        }
        // The frame that ends the wait does not move yet. With the defaults and 0.5 s frames, the
        // sixth update shows the object and the seventh moves 5 units.
        return;
    }
    transform()->SetPosition(transform()->position() - transform()->up() * (m_Speed * dt));
}

ENGINE_COMPONENT(TranslationScript) {
    type.Field("m_Speed", &TranslationScript::m_Speed)
        .Field("m_StartAfter", &TranslationScript::m_StartAfter)
        .Field("m_PlayOnStart", &TranslationScript::m_PlayOnStart);
}
