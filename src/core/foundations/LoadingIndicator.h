#pragma once
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

/// The busy indicator's background: fades in to `m_MaxAlpha`, and out to `m_MinAlpha` and then removes its
/// scene object. The alpha changes by 0.1 a frame.
class LoadingIndicator : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_BG;
    engine::Color m_BGColor;
    bool m_FadeIn = false;
    bool m_AnimationDone = true;
    float m_MaxAlpha = 0.8f;
    float m_MinAlpha = 0.2f;

    void Awake() override;
    void Update() override;

    void StartLoading();
    void EndLoading();
};
