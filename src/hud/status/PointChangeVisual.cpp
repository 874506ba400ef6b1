/*
 * Collects score gains during a combo and counts them up on screen. The stat events only change
 * newScore and multiplierScoreCombo; Update then opens the panels and moves setToScore, the number
 * shown, towards newScore. A combo of 1 or less closes everything and zeroes both numbers, and
 * Update stays idle until points arrive again.
 */
#include "hud/status/PointChangeVisual.h"

#include <algorithm>
#include <cmath>

#include "combat/units/StatManagerScript.h"
#include "combat/units/StatsKey.h"
#include "core/events/MessageManagerScript.h"
#include "core/foundations/ScreenControls.h"
#include "engine/ui/Text.h"
#include "hud/framework/F_Animator.h"
#include "menu/animation/AnimEffect.h"

using MM = MessageManagerScript;

namespace {

using controls::Show;

/// Whole-number text of a value that holds one.
std::string Whole(float v) {
    return std::to_string(static_cast<long long>(v));
}

}  // namespace

void PointChangeVisual::Awake() {
    animEffectScript = GetComponentInChildren<AnimEffect>(true);
    if (PointsGainedVisual) PointsGainedVisual->SetText("+0");
    // Hidden until Update finds points to show.
    Show(container.get(), false);
    MM::SetStatEventList.Subscribe(this, &PointChangeVisual::OnSetStat);
    MM::IncStatEventList.Subscribe(this, &PointChangeVisual::OnIncStat);
}

void PointChangeVisual::OnDestroy() {
    MM::SetStatEventList.Unsubscribe(this, &PointChangeVisual::OnSetStat);
    MM::IncStatEventList.Unsubscribe(this, &PointChangeVisual::OnIncStat);
}

void PointChangeVisual::OnIncStat(const std::string& stat, float value) {
    if (stat != StatsKeyName(StatsKey::MissionScoreBase)) return;
    // Each gain is multiplied by the combo in force when it arrives: 50 points at combo 3 add 150,
    // and a later combo change does not rescale them. The fraction of the value is cut off before
    // multiplying.
    newScore += multiplierScoreCombo * static_cast<int>(value);
    // Plays only if the score panel is already on screen; opening it is left to Update.
    if (scoreContainer && scoreContainer->activeInHierarchy() && pointsGlowEffect)
        pointsGlowEffect->Play("Increment", true);
}

void PointChangeVisual::OnSetStat(const std::string& stat, float value) {
    if (stat != StatsKeyName(StatsKey::MissionScoreCombo)) return;
    multiplierScoreCombo = static_cast<int>(value);
    // Update switches the glow on again on its next run if points are still held.
    if (comboGlowEffect) comboGlowEffect->SetEnabled(false);
    TurnOffIfComboZeroed();
}

void PointChangeVisual::TurnOffIfComboZeroed() {
    // A combo of 2 or more leaves the running total untouched.
    if (multiplierScoreCombo > 1) return;
    Show(comboContainer.get(), false);
    Show(scoreContainer.get(), false);
    Show(container.get(), false);
    // Both must be reset together: a leftover setToScore would make the next combo start counting
    // from the old number.
    newScore = 0;
    setToScore = 0.0f;
}

void PointChangeVisual::Update() {
    // Returning early here also keeps the panels closed after a reset.
    if (!StatManagerScript::Instance() || newScore <= 0) return;
    if (newScore > 1000 && animEffectScript) animEffectScript->StartAnimation = true;
    Show(container.get(), true);
    Show(scoreContainer.get(), true);
    if (multiplierScoreCombo > 1) Show(comboContainer.get(), true);
    if (comboGlowEffect) comboGlowEffect->SetEnabled(true);
    if (MultiplierVisual)
        MultiplierVisual->SetText(multiplierScoreCombo > 1 ? std::to_string(multiplierScoreCombo) + " COMBO"
                                                           : "");
    // Each frame adds 1 plus a twentieth of the gap. Towards 150 from 0 that is 8.5, rounded to 8,
    // then 16.1, rounded to 16. The extra 1 keeps the count moving when a twentieth of the gap is
    // less than one.
    const auto target = static_cast<float>(newScore);
    // Nearest whole number, halves to even: the count eases in and never overshoots.
    if (setToScore != target)
        setToScore = std::min(target, std::nearbyint(setToScore + 1.0f + (target - setToScore) * 0.05f));
    if (PointsGainedVisual) PointsGainedVisual->SetText(std::string("+").append(Whole(setToScore)));
}

// Hides just the score panel after a second; the container and the combo panel are left as they
// are.
engine::Routine PointChangeVisual::DisplayScoreAddition() {
    Show(container.get(), true);
    Show(scoreContainer.get(), true);
    if (multiplierScoreCombo > 1) Show(comboContainer.get(), true);
    co_await engine::WaitForSeconds(1.0f);
    Show(scoreContainer.get(), false);
}

ENGINE_COMPONENT(PointChangeVisual) {
    type.Field("MultiplierVisual", &PointChangeVisual::MultiplierVisual)
        .Field("PointsGainedVisual", &PointChangeVisual::PointsGainedVisual)
        .Field("container", &PointChangeVisual::container)
        .Field("scoreContainer", &PointChangeVisual::scoreContainer)
        .Field("comboContainer", &PointChangeVisual::comboContainer)
        .Field("pointsGlowEffect", &PointChangeVisual::pointsGlowEffect)
        .Field("comboGlowEffect", &PointChangeVisual::comboGlowEffect)
        .Method("DisplayScoreAddition", &PointChangeVisual::DisplayScoreAddition);
}
