#pragma once
#include "core/foundations/SingletonManager.h"
#include "engine/Engine.h"

/// The busy indicator that menu screens show over themselves while they build heavy content. High-detail
/// devices show none.
class LoadingManager : public SingletonManager<LoadingManager> {
public:
    static constexpr const char* kIndicatorTemplate = "Prefabs/LoadingIndicator";

    float m_InitialWaitTime = 0.2f;
    /// Callers wait for it before starting their heavy work.
    bool m_WaitOver = false;
    engine::Ref<engine::GameObject> m_loadingIndicatorTemplate;
    engine::Ref<engine::GameObject> m_LoadingIndicator;

    void Awake() override;

    /// Replaces the shown indicator with a new one under `parent`, drawn on top, and starts the initial wait.
    void ShowIndicator(engine::Transform* parent, const engine::Vector3& localPosition, bool withoutBG);
    /// Stops the initial wait and fades the shown indicator out.
    void HideIndicator();
    /// Run by a caller before hiding the indicator.
    engine::Routine WaitForFinalDelay();
    engine::Routine WaitForInitialDelay(float seconds);
};
