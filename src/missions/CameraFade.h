#pragma once
#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/rendering/Texture2D.h"

/// The full-screen colour overlay of the cinematics, drawn in the immediate-mode pass.
class CameraFade : public engine::Behaviour {
public:
    static inline engine::Ref<CameraFade> mInstance;

    std::shared_ptr<engine::Texture2D> m_FadeTexture;
    engine::Color m_CurrentScreenOverlayColor{0, 0, 0, 0};
    engine::Color m_TargetScreenOverlayColor{0, 0, 0, 0};
    engine::Color m_DeltaColor{0, 0, 0, 0};
    int m_FadeGUIDepth = -1000;
    float m_FadeDelay = 0.0f;
    std::function<void()> m_OnFadeFinish;
    bool m_StartFade = false;

    /// The scene's fade, made on first use.
    static CameraFade* instance();

    void Awake() override;
    void OnGUI() override;
    void OnDestroy() override;

    void SetScreenOverlayColor(const engine::Color& color);
    /// A duration of 0 or less sets the colour at once; a fade in goes from the colour to transparent, a
    /// fade out from transparent to the colour.
    static void StartAlphaFade(const engine::Color& color, bool isFadeIn, float fadeDuration);
    static void StartAlphaFade(const engine::Color& color, bool isFadeIn, float fadeDuration,
                               float fadeDelay);
    static void StartAlphaFade(const engine::Color& color, bool isFadeIn, float fadeDuration, float fadeDelay,
                               std::function<void()> onFadeFinish);
};
