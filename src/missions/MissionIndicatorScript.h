#pragma once
#include "engine/Engine.h"
#include "engine/math/Color.h"

class GameSoundScript;

/// The level's mission indicator: its detection radius serves the referee's point checks, and it flashes
/// when targets are near (faster the nearer they are), or once per new target.
class MissionIndicatorScript : public engine::Behaviour {
public:
    engine::Color regularColor = engine::Color::white();
    engine::Color targetProximityColor{1, 0, 0, 1};
    float detectionRadius = 25.0f;
    float maxFlashingTime = 1.0f;
    bool warnOncePerTarget = false;
    engine::Ref<GameSoundScript> alertSoundScript;

    float m_NearestTargetDistance = 0.0f;
    int m_PrevTargets = 0;
    int m_NumTargets = 0;
    float m_MaxFlashingTime = 1.0f;
    float m_FlashTimer = 0.0f;
    bool hasWarned = false;

    float GetDetectionRadius() const { return detectionRadius; }
    int GetDetectedTargets() const { return m_NumTargets; }
    void SetTargets(float nearestDistance, int count);
    void Update() override;

private:
    void Paint(const engine::Color& color);
    engine::Color Painted();
    void ClearWarning();
    void PlayAlert();
};
