/*
 * Declares the panel as a plain class instead of an engine component: its references come from
 * scene data through the names listed in ContentFields. The animation's end is reported through
 * one static callback, which is shared by all instances, and the running scale tween is kept
 * between level-ups.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/Engine.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

/// The base screen's level-up panel (scene data): the current and next tier levels, the level-up button
/// with its skip price and slider, and the animation of a tier level-up.
class LevelUpUIAnimation {
public:
    // The spelling is also the key in ContentFields, so member and string have to be changed
    // together with the scene data.
    engine::Ref<engine::GameObject> contianerObject;
    // While a level is left to gain, the first two hold the current and the next level. At the top
    // level currentlevelTxt is empty and nextlevelTxt shows the current level.
    engine::Ref<engine::Text> currentlevelTxt, nextlevelTxt, levelUpupgradeTxt, levelUpButtonText,
        commonlevelTxt;
    engine::Ref<engine::Button> levelUpButton;
    // Hidden while the level-up animation runs, and shown again by RewindAnimations or
    // SetLevelMaxedDetails.
    engine::Ref<engine::GameObject> ButtonContainer;
    engine::Ref<engine::Slider> levelupSlider;
    /// The skip-price widget.
    engine::Ref<engine::GameObject> skipContainer;
    engine::Ref<engine::GameObject> arrowObj;
    // Local position, relative to the parent, that nextlevelTxt takes when the top level is
    // reached.
    engine::Vector3 middleposition;
    // The end of currentlevelAnimation triggers the second animation step; the object of
    // nextlevelAnimation is the one whose tweens are played and which is scaled afterwards.
    engine::Ref<engine::TweenAnimation> currentlevelAnimation, nextlevelAnimation, glowAnimation;
    // Easing of the scale tween; when it has no keys, the tween keeps its default easing.
    engine::AnimationCurve punchdelaycurve;
    /// Runs once when the level-up animation ends; set by the common panel.
    static inline std::function<void()> LevelUpEvent;
    // Runtime state, empty until the first level-up. It stays after completion so that
    // RewindAnimations can undo the scale.
    std::shared_ptr<engine::Tween> punchscaleTween;

    void SetObjectActive(bool active);
    void SetLevelUpDetails(int currentlevel, int nextlevel);
    void RewindAnimations();
    void SetLevelMaxedDetails(int currentlevel);
    void LevelUpButtonDetails(bool skipcontaineractive, const std::string& buttonText,
                              bool buttoninteraction);
    void UpgradeMsgText(const std::string& text);
    void LevelUpAnimation();
    void NextLevelAnimation2();
    // Static like the event it runs; it empties LevelUpEvent before the call, so a second call
    // without a new event does nothing.
    static void LevelUpEventCallBack();

    // Pairs each scene key with its member pointer, so generic code can fill the panel. A new
    // scene field needs an entry here; LevelUpEvent and punchscaleTween are left out because they
    // exist only at run time.
    static auto ContentFields() {
        using L = LevelUpUIAnimation;
        return std::make_tuple(
            std::pair{"contianerObject", &L::contianerObject},
            std::pair{"currentlevelTxt", &L::currentlevelTxt}, std::pair{"nextlevelTxt", &L::nextlevelTxt},
            std::pair{"levelUpupgradeTxt", &L::levelUpupgradeTxt},
            std::pair{"levelUpButtonText", &L::levelUpButtonText},
            std::pair{"commonlevelTxt", &L::commonlevelTxt}, std::pair{"levelUpButton", &L::levelUpButton},
            std::pair{"ButtonContainer", &L::ButtonContainer}, std::pair{"levelupSlider", &L::levelupSlider},
            std::pair{"skipContainer", &L::skipContainer}, std::pair{"arrowObj", &L::arrowObj},
            std::pair{"middleposition", &L::middleposition},
            std::pair{"currentlevelAnimation", &L::currentlevelAnimation},
            std::pair{"nextlevelAnimation", &L::nextlevelAnimation},
            std::pair{"glowAnimation", &L::glowAnimation}, std::pair{"punchdelaycurve", &L::punchdelaycurve});
    }
};
