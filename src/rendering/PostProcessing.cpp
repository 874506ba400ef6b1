#include "rendering/PostProcessing.h"

#include <algorithm>

void PostProcessing::StartStun() {
    if (m_Stun) StopCoroutine(m_Stun);
    m_CapturedFrame = engine::Time::frameCount();
    m_Wash = 1.0f;
    m_FrameBlend = 1.0f;
    m_Stun = StartCoroutine(FadeStun());
}

engine::Routine PostProcessing::FadeStun() {
    float elapsed = 0.0f;
    while (elapsed < m_StunDuration) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        const float left = m_StunDuration > 0.0f ? std::max(0.0f, 1.0f - elapsed / m_StunDuration) : 0.0f;
        m_Wash = left;
        m_FrameBlend = left;
    }
    m_Wash = 0.0f;
    m_FrameBlend = 0.0f;
}

ENGINE_COMPONENT(PostProcessing) {
    type.Field("m_StunDuration", &PostProcessing::m_StunDuration)
        .Method("StartStun", &PostProcessing::StartStun);
}
