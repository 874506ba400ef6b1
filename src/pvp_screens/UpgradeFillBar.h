#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class PlayerPVPUpgradeData;

/// Copies the scene data of a record that lists its ContentFields, leaving its runtime state alone: the
/// base screen's widgets are copied when their screen or popup is instantiated from a template.
template <class R>
void CopyContentFields(R& to, const R& from) {
    std::apply([&](const auto&... f) { ((to.*(f.second) = from.*(f.second)), ...); }, R::ContentFields());
}

/// The level segments of a base part and the countdown slider of its running upgrade (scene data).
class UpgradeFillBar {
public:
    virtual ~UpgradeFillBar() = default;

    /// Holds the segments and the hidden "Templete" child every segment is copied from.
    engine::Ref<engine::Transform> upgradeBarfillContainertransform;
    /// A reached segment; unreached ones are white.
    engine::Color fillColor = engine::Color::white();
    /// Horizontal step between segments, times a segment's local scale.
    float fillBargapOffset = 0.0f;
    engine::Ref<engine::Slider> upgradingSlider;
    std::vector<engine::Ref<engine::Image>> fillImagecompList;
    /// Whether the last reached segment punches when the bar is refreshed with a callback.
    bool animateSlot = false;

    /// One segment per level, the first `filledlevels` coloured.
    void CreateSlotes(int upgradeTotalLevel, int filledlevels);
    /// Makes the segments on the first call, only recolours them afterwards.
    void UpdateFillBar(const PlayerPVPUpgradeData* part, std::function<void()> animationCallback);
    void UpdateFillSlots(int filledlevels, std::function<void()> animationCallback);
    /// The punch of a reached segment; the callback runs when it completes.
    void FillAnimation(engine::Image* segment, std::function<void()> animationCallback);
    /// Empty key: the slider hidden at 0. Otherwise shown at 1 - remaining / total of that countdown.
    virtual void UpdateSlider(const std::string& timerkey, int totaltime);
    /// The same on `slider` (the bar's own when none); the remaining seconds, 0 for an empty key.
    float UpdateSliderGetRemainingTime(const std::string& timerkey, int totaltime,
                                       engine::Slider* slider = nullptr);
    /// Destroys every segment.
    virtual void Reset();

    static auto ContentFields() {
        using U = UpgradeFillBar;
        return std::make_tuple(
            std::pair{"upgradeBarfillContainertransform", &U::upgradeBarfillContainertransform},
            std::pair{"fillColor", &U::fillColor}, std::pair{"fillBargapOffset", &U::fillBargapOffset},
            std::pair{"upgradingSlider", &U::upgradingSlider},
            std::pair{"fillImagecompList", &U::fillImagecompList}, std::pair{"animateSlot", &U::animateSlot});
    }
};
