#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class F_Animator;

/// One tab of the objective panel: description, progress, icon and state markers, sliding in and out.
struct ObectiveIndicatorObject {
    /// Blinks the progress text once enabled.
    engine::Ref<engine::TweenAnimation> animationManager;
    engine::Ref<engine::GameObject> parent;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> failed;
    engine::Ref<engine::GameObject> completed;
    engine::Ref<engine::Slider> progessBar;
    /// Holds the tab's "in" and "out" animations.
    engine::Ref<F_Animator> slider;
    bool failedMission = false;
    bool completedMission = false;
    engine::Color textColor = engine::Color::white();
    engine::Ref<engine::Image> star;
    engine::Color success{0.654f, 0.108f, 0.925f, 1.0f};
    engine::Color fail{0.858f, 0.694f, 0.69f, 1.0f};

    /// Shows or hides the description and, for a settled objective, its state marker.
    void ToggleInformation(bool shown);
    /// Hides the progress bar and text.
    void HideProgress();
    bool UpdateState() const { return false; }
    bool CheckAllConditionsSeperately() const { return false; }
    void UpdateDisplayIfApplicable() {}

    static auto ContentFields() {
        return std::make_tuple(std::pair{"animationManager", &ObectiveIndicatorObject::animationManager},
                               std::pair{"parent", &ObectiveIndicatorObject::parent},
                               std::pair{"description", &ObectiveIndicatorObject::description},
                               std::pair{"progress", &ObectiveIndicatorObject::progress},
                               std::pair{"Icon", &ObectiveIndicatorObject::Icon},
                               std::pair{"failed", &ObectiveIndicatorObject::failed},
                               std::pair{"completed", &ObectiveIndicatorObject::completed},
                               std::pair{"progessBar", &ObectiveIndicatorObject::progessBar},
                               std::pair{"slider", &ObectiveIndicatorObject::slider},
                               std::pair{"failedMission", &ObectiveIndicatorObject::failedMission},
                               std::pair{"completedMission", &ObectiveIndicatorObject::completedMission},
                               std::pair{"star", &ObectiveIndicatorObject::star});
    }
};
