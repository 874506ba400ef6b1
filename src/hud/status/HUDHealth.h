#pragma once
#include <vector>

#include "engine/Engine.h"

class GameSoundScript;
class HealthScript;

/// Breaks the screen glass with more cracks as the Hovren's health falls, alerts once per drop below a
/// threshold and shows a centre crack at zero health.
class HUDHealth : public engine::Behaviour {
public:
    /// Overlays later in the list show first.
    std::vector<engine::Ref<engine::GameObject>> crackObjects;
    engine::Ref<engine::GameObject> CenterCrackObjects;
    engine::Ref<engine::GameObject> m_BloodObj;
    float BloodThreshold = 0.2f;
    /// In health points.
    float healthAlertThreshold = 50.0f;
    engine::Ref<GameSoundScript> healthAlertSound;
    engine::Ref<GameSoundScript> crackSounds;
    engine::Ref<HealthScript> hovrenHealth;
    float HealthPercentage = 1.0f;
    int numCracks = 0;
    bool hasPlayedAlert = false;

    void Start() override;
    void Update() override;
    void ShowBlood();

private:
    void HideAll();
};
