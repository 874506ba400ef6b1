#pragma once
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

/// The level segments of a base part and the countdown slider of its running upgrade (scene data).
class UpgradeFillBar {
public:
    virtual ~UpgradeFillBar() = default;

    engine::Ref<engine::Slider> upgradingSlider;
    std::vector<engine::Ref<engine::Image>> fillImagecompList;

    /// Empty key: the slider hidden at 0. Otherwise shown at 1 - remaining / total of that countdown.
    virtual void UpdateSlider(const std::string& timerkey, int totaltime);
    /// Destroys every segment.
    virtual void Reset();

    static auto ContentFields() {
        return std::make_tuple(std::pair{"upgradingSlider", &UpgradeFillBar::upgradingSlider},
                               std::pair{"fillImagecompList", &UpgradeFillBar::fillImagecompList});
    }
};
