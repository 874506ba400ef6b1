#pragma once
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Text.h"

namespace engine {
class Transform;
}

/// One ship picture of the base screen (scene data): its play-in tween, the highlight shown when its count
/// rose, and the count text. It keeps the last count it showed across chain rebuilds.
class ShipUIElement {
public:
    engine::Ref<engine::TweenAnimation> shipAnimation;
    /// The highlight; its object carries several tween animations told apart by their ids.
    engine::Ref<engine::TweenAnimation> duplicateShipanimation;
    engine::Ref<engine::Text> shipCount;
    engine::Color shipFadeOutColor = engine::Color::white();
    std::optional<int> numShips;
    bool isChangeByUpgrade = false;
    /// The highlight's last step (id "2"), found on first use.
    engine::Ref<engine::TweenAnimation> duplicateSequencend;
    bool islistenerAdded = false;
    std::function<void(bool)> eventEndtrigger;

    static constexpr const char* kHighlightStartId = "0";
    static constexpr const char* kHighlightEndId = "2";

    /// A rise is only marked (the highlight shows the new count later); otherwise the count shows at once.
    void SetText(int count);
    void DoPlay(std::function<void()> callback);
    void DOPlayBackwards(std::function<void()> callback);
    /// Plays the highlight; `callback` runs once the new count's punch has completed.
    void AnimationByEvent(std::function<void(bool)> callback);
    void AddListener();
    /// The highlight's end: the remembered count shown with a punch.
    void SetText();
    void EventTrigger();
    void TextPunchAnimation(engine::Transform* target, std::function<void()> onComplete = {});

    static auto ContentFields() {
        using S = ShipUIElement;
        return std::make_tuple(std::pair{"shipAnimation", &S::shipAnimation},
                               std::pair{"duplicateShipanimation", &S::duplicateShipanimation},
                               std::pair{"shipCount", &S::shipCount},
                               std::pair{"shipFadeOutColor", &S::shipFadeOutColor});
    }

private:
    void ApplyPictureColour();
};
