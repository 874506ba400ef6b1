#pragma once
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pvp_screens/BaseUIAnimationInterface.h"

class EconomyProgressionData;
class PlayerEconomyUpgradeData;

/// The economy panel of the base screen (scene data): vault capacity, supply (intel limit) and intel per
/// hour, each as a from-value, an arrow and a to-value. An upgrade completed while it is shown counts the
/// from-values up, plays the arrows, and counts the to-values up to the next row's (or, at the top, slides
/// them into the from-column).
class EconomyUIAnimation : public BaseUIAnimationInterface {
public:
    engine::Ref<engine::TweenAnimation> intelAnimation;
    engine::Ref<engine::GameObject> dataContainer;
    engine::Ref<engine::Text> vaultValue1Text, vaultValue2Text, supplyValue1Text, supplyValue2Text,
        intelperhourValue1Text, intelperhourValue2Text;
    engine::Ref<engine::TweenAnimation> vaultArrow, supplyArrow, intelArrow;
    engine::AnimationCurve gatedTextcurve;
    engine::Ref<engine::Image> fadeoutvaultArrow, fadeoutsupplyArrow, fadeoutintelArrow;
    PlayerEconomyUpgradeData* economydata = nullptr;
    /// Host of the count-ups.
    engine::Ref<engine::Behaviour> behaviour;
    std::function<void(bool)> AnimationCompleteCallback;
    /// The vault capacity seen at the last entry or event.
    int VaultCapacity = 0;
    std::shared_ptr<engine::Tween> tweensupplyValue2, tweenvaultValue2, tweenintelperhourValue2;
    engine::Vector3 localpos_supplyValue2, localpos_vaultValue2, localpos_intelperhourValue2;
    int value1AnimationCount = 0;
    BaseUIAnimationState currentState = BaseUIAnimationState::NONE;

    void Init(const BasePvPUpgradeData* data) override;
    void EntryAnimation(PlayerPVPUpgradeData* data, std::function<void(bool)> buttonsinteraction) override;
    void ExitAnimation(const BasePvPUpgradeData* data, std::function<void()> callback) override;
    void EventAnimation(PlayerPVPUpgradeData* data, engine::Behaviour* host,
                        std::function<void(bool)> callback) override;
    BaseUIAnimationState GetState() const override { return currentState; }
    void SetState(BaseUIAnimationState state) override { currentState = state; }

    /// Two columns: from the first row to the second.
    void SetInfo(const EconomyProgressionData* previousdata, const EconomyProgressionData* currentdata);
    /// One column: the current values at the from-positions.
    void SetInfo();
    void EnableData();
    void DisableData();
    void ResetForValue1Animation();
    void CheckAllValue1Changed();
    void ValutArrowAnimation();
    void supplyArrowAnimation();
    void intelArrowAnimation();
    void ValutNextValueAnimation();
    void supplyNextValueAnimation();
    void intelNextValueAnimation();
    void tweenvaultValue2Complete();
    void tweensupplyValue2Complete();
    void tweenintelValue2Complete();
    /// Arrows and their fading pictures shown, to-values at their own places, exactly when `dontclub`.
    void ClubValues(bool dontclub);
    /// Counts the text up from `value` to `amount`, one step a frame, the step that of a count from 0.
    static engine::Routine NumberAnimation(engine::Ref<engine::Text> text, int amount, float duration,
                                           std::function<void()> completeCallback, int value);
    static engine::Routine NumberAnimation(engine::Ref<engine::Text> text, int startAmt, int amount,
                                           int difference, float duration,
                                           std::function<void()> completeCallback);
    static engine::Color GetColor(float alpha, engine::Color colour);

    static auto ContentFields() {
        using E = EconomyUIAnimation;
        return std::make_tuple(
            std::pair{"intelAnimation", &E::intelAnimation}, std::pair{"dataContainer", &E::dataContainer},
            std::pair{"vaultValue1Text", &E::vaultValue1Text},
            std::pair{"vaultValue2Text", &E::vaultValue2Text},
            std::pair{"supplyValue1Text", &E::supplyValue1Text},
            std::pair{"supplyValue2Text", &E::supplyValue2Text},
            std::pair{"intelperhourValue1Text", &E::intelperhourValue1Text},
            std::pair{"intelperhourValue2Text", &E::intelperhourValue2Text},
            std::pair{"vaultArrow", &E::vaultArrow}, std::pair{"supplyArrow", &E::supplyArrow},
            std::pair{"intelArrow", &E::intelArrow}, std::pair{"gatedTextcurve", &E::gatedTextcurve},
            std::pair{"fadeoutvaultArrow", &E::fadeoutvaultArrow},
            std::pair{"fadeoutsupplyArrow", &E::fadeoutsupplyArrow},
            std::pair{"fadeoutintelArrow", &E::fadeoutintelArrow});
    }

private:
    /// One column's arrow and to-value steps: vault, supply and intel differ only in their widgets and
    /// values.
    struct Column {
        engine::Ref<engine::Text>& from;
        engine::Ref<engine::Text>& to;
        engine::Ref<engine::TweenAnimation>& arrow;
        engine::Ref<engine::Image>& fade;
        std::shared_ptr<engine::Tween>& slide;
        void (EconomyUIAnimation::*next)();
        void (EconomyUIAnimation::*complete)();
    };
    Column Vault();
    Column Supply();
    Column Intel();
    const EconomyProgressionData* Current() const;
    const EconomyProgressionData* Next() const;
    void ArrowStep(const Column& c);
    void NextValueStep(const Column& c, int currentValue, int nextValue);
    void CompletionStep(const Column& c);
};
