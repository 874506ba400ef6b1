#pragma once
#include <string>

#include "engine/Engine.h"

namespace engine {
class Text;
}
class AnimEffect;
class F_Animator;

/// The score pop-up: while a kill combo runs, the combo's points counting up ("+150") and its multiplier
/// ("3 COMBO").
class PointChangeVisual : public engine::Behaviour {
public:
    engine::Ref<engine::Text> MultiplierVisual;
    engine::Ref<engine::Text> PointsGainedVisual;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::GameObject> scoreContainer;
    engine::Ref<engine::GameObject> comboContainer;
    /// Plays "Increment" on each gain.
    engine::Ref<F_Animator> pointsGlowEffect;
    engine::Ref<F_Animator> comboGlowEffect;
    int newScore = 0;
    float setToScore = 0.0f;
    int multiplierScoreCombo = 1;
    engine::Ref<AnimEffect> animEffectScript;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnIncStat(const std::string& stat, float value);
    void OnSetStat(const std::string& stat, float value);
    void TurnOffIfComboZeroed();
    engine::Routine DisplayScoreAddition();
};
