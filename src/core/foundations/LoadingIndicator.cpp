/*
 * Fades a background image by moving the alpha of m_BGColor each frame and writing it back to the
 * image. StartLoading and EndLoading only set the direction and restart the animation; Update does
 * the steps.
 */
#include "core/foundations/LoadingIndicator.h"

void LoadingIndicator::Awake() {
    m_BG = GetComponent<engine::Image>();
    if (!m_BG) return;
    m_BGColor = m_BG->color;
    m_BGColor.a = 0.0f;
    m_BG->color = m_BGColor;
    m_AnimationDone = true;
}

void LoadingIndicator::Update() {
    if (m_AnimationDone || !m_BG) return;
    if (m_FadeIn) {
        // The limit is tested before the step, so the alpha can overshoot: a maximum of 0.25 ends
        // near 0.3.
        if (m_BGColor.a < m_MaxAlpha)
            m_BGColor.a += 0.1f;
        else
            m_AnimationDone = true;
    } else {
        // An alpha already at or below the minimum, such as the 0 set in Awake, removes the object
        // on the first update after EndLoading.
        if (m_BGColor.a > m_MinAlpha) {
            m_BGColor.a -= 0.1f;
        } else {
            m_AnimationDone = true;
            Destroy(gameObject());
        }
    }
    m_BG->color = m_BGColor;
}

void LoadingIndicator::StartLoading() {
    if (!m_BG) return;
    m_FadeIn = true;
    m_AnimationDone = false;
}

void LoadingIndicator::EndLoading() {
    if (!m_BG) return;
    m_FadeIn = false;
    m_AnimationDone = false;
}

ENGINE_COMPONENT(LoadingIndicator) {
    type.Field("m_MaxAlpha", &LoadingIndicator::m_MaxAlpha)
        .Field("m_MinAlpha", &LoadingIndicator::m_MinAlpha)
        .Method("StartLoading", &LoadingIndicator::StartLoading)
        .Method("EndLoading", &LoadingIndicator::EndLoading);
}
