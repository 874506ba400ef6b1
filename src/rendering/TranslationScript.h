#pragma once
#include "engine/Engine.h"

/// After a delay, shows an object and sinks along its own down direction.
class TranslationScript : public engine::Behaviour {
public:
    float m_Speed = 10.0f;
    float m_StartAfter = 3.0f;
    engine::Ref<engine::GameObject> m_PlayOnStart;
    void Update() override;

private:
    bool m_StartTranslation = false;
    float m_CurrentTime = 0.0f;
};
