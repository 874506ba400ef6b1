/*
 * Draws a one-pixel texture over the whole screen and changes its colour over time. StartAlphaFade
 * sets the start colour, the target and the change per second on the shared instance; OnGUI then
 * takes one step per call and draws the result. The longer overloads call the shorter ones and add
 * a delay and a callback.
 */
#include "missions/CameraFade.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/ImmediateGui.h"

CameraFade* CameraFade::instance() {
    if (!mInstance) {
        mInstance = engine::FindObjectOfType<CameraFade>();
        if (!mInstance) mInstance = engine::GameObject::Create("CameraFade")->AddComponent<CameraFade>();
    }
    return mInstance.get();
}

void CameraFade::Awake() {
    // An instance that is already registered keeps its place.
    if (!mInstance) mInstance = this;
    m_FadeTexture = std::make_shared<engine::Texture2D>(1, 1);
    SetScreenOverlayColor(m_CurrentScreenOverlayColor);
    m_StartFade = false;
}

void CameraFade::OnDestroy() {
    // Only the registered instance clears the reference; destroying a second one leaves it intact.
    if (mInstance.get() == this) mInstance = {};
}

void CameraFade::SetScreenOverlayColor(const engine::Color& color) {
    m_CurrentScreenOverlayColor = color;
    // Creates the texture on demand, so a colour can be set before Awake has run.
    if (!m_FadeTexture) m_FadeTexture = std::make_shared<engine::Texture2D>(1, 1);
    m_FadeTexture->SetPixel(0, 0, color);
    m_FadeTexture->Apply();
}

void CameraFade::StartAlphaFade(const engine::Color& color, bool isFadeIn, float fadeDuration) {
    auto* fade = instance();
    if (fadeDuration <= 0.0f) {
        fade->SetScreenOverlayColor(color);
    } else {
        // Differs from the colour in alpha only, so the red, green and blue changes come out as 0.
        engine::Color clear = color;
        clear.a = 0.0f;
        if (isFadeIn) {
            fade->m_TargetScreenOverlayColor = clear;
            fade->SetScreenOverlayColor(color);
        } else {
            fade->m_TargetScreenOverlayColor = color;
            fade->SetScreenOverlayColor(clear);
        }
        // Read after the start colour is set, as the difference runs from there: fading out to
        // alpha 1 over 2 seconds gives 0.5 per second.
        const engine::Color& c = fade->m_CurrentScreenOverlayColor;
        const engine::Color& t = fade->m_TargetScreenOverlayColor;
        fade->m_DeltaColor = engine::Color((t.r - c.r) / fadeDuration, (t.g - c.g) / fadeDuration,
                                           (t.b - c.b) / fadeDuration, (t.a - c.a) / fadeDuration);
    }
    fade->m_StartFade = true;
}

void CameraFade::StartAlphaFade(const engine::Color& color, bool isFadeIn, float fadeDuration,
                                float fadeDelay) {
    StartAlphaFade(color, isFadeIn, fadeDuration);
    // Stored as a point in game time, not a length, which OnGUI compares with the clock.
    instance()->m_FadeDelay = engine::Time::time() + fadeDelay;
}

void CameraFade::StartAlphaFade(const engine::Color& color, bool isFadeIn, float fadeDuration,
                                float fadeDelay, std::function<void()> onFadeFinish) {
    StartAlphaFade(color, isFadeIn, fadeDuration, fadeDelay);
    instance()->m_OnFadeFinish = std::move(onFadeFinish);
}

void CameraFade::OnGUI() {
    const engine::Color& current = m_CurrentScreenOverlayColor;
    const engine::Color& target = m_TargetScreenOverlayColor;
    if (m_StartFade && engine::Time::time() > m_FadeDelay && !(current == target)) {
        const float dt = engine::Time::deltaTime();
        // When less than one step remains, lands exactly on the target instead of passing it: at
        // 0.5 per second and 0.02 s a step is 0.01, so alpha 0.995 goes straight to 1. The
        // equality test above then ends the fade, so the callback is not repeated.
        if (std::fabs(current.a - target.a) < std::fabs(m_DeltaColor.a) * dt) {
            SetScreenOverlayColor(target);
            if (m_OnFadeFinish) m_OnFadeFinish();
        } else {
            SetScreenOverlayColor(
                engine::Color(current.r + m_DeltaColor.r * dt, current.g + m_DeltaColor.g * dt,
                              current.b + m_DeltaColor.b * dt, current.a + m_DeltaColor.a * dt));
        }
    }
    // A fully transparent overlay is not drawn.
    if (m_CurrentScreenOverlayColor.a > 0.0f) {
        engine::ImmediateGui::SetDepth(m_FadeGUIDepth);
        engine::ImmediateGui::DrawTexture(
            engine::Rect(-10.0f, -10.0f, static_cast<float>(engine::Screen::width() + 10),
                         static_cast<float>(engine::Screen::height() + 10)),
            m_FadeTexture.get());
    }
}

ENGINE_COMPONENT(CameraFade) {
    type.Field("m_FadeGUIDepth", &CameraFade::m_FadeGUIDepth);
}
