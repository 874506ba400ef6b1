#pragma once
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "pvp_screens/UpgradeFillBar.h"

class UserCurrentTierData;
namespace engine {
class Tween;
}

/// The base screen's common panel (scene data): tier numbers, base power and the tier progress slider, which
/// also plays the tier level-up sequence.
class PVPUpgradeUICommonGroup {
public:
    /// A text with its shadow copy.
    struct TierText {
        engine::Ref<engine::Text> txt, shadowtxt;
        void setText(const std::string& text);
        static auto ContentFields() {
            return std::make_tuple(std::pair{"txt", &TierText::txt},
                                   std::pair{"shadowtxt", &TierText::shadowtxt});
        }
    };

    PVPUpgradeUICommonGroup() = default;
    /// Copies carry the scene data only, never subscriptions, routines or bindings.
    PVPUpgradeUICommonGroup(const PVPUpgradeUICommonGroup& other) { CopyContentFields(*this, other); }
    PVPUpgradeUICommonGroup& operator=(const PVPUpgradeUICommonGroup& other) {
        if (this != &other) CopyContentFields(*this, other);
        return *this;
    }
    ~PVPUpgradeUICommonGroup();

    engine::Ref<engine::GameObject> m_CommonGrpObj;
    TierText playercurrentTierObj, playerPreviousTierObj, totalTierObj;
    engine::Ref<engine::Transform> levelTxtObj, AngledObjContainer;
    engine::Ref<engine::TweenAnimation> glowAnimation, levelindexAnimation;
    engine::Ref<engine::Transform> startpoint, currentpoint, endpoint;
    float TextAnimationduration = 0.35f;
    engine::Ref<engine::Text> playerTotaltrtxt, levelTxt;
    engine::Ref<engine::Slider> levelSlider;
    /// The slider's target.
    float ratioLimit = 0.0f;
    float cubeEmtyspeed = 1.0f;
    std::function<void()> cubeFillchangeEvent;
    std::function<void()> levelupanimationEvent;
    std::string nextupgradelevelindex;

    /// Refreshes the panel; starts the level-up sequence when one is pending.
    void Update(UserCurrentTierData& tierState);
    /// The slider to `ratioLimit` over 0.5 s, then the level text when a level-up is under way.
    void FillTweenAnimation();
    void AfterfillAnimation();

    // For animation events of the scene.
    void TextMoveAnimation();
    void OnAnimationChangeParents();
    void AfterAnimationChangeParents();
    void CallBackCallOnce();
    void FillUpgradeCube(float ratio, float multiplier);

    static auto ContentFields() {
        using C = PVPUpgradeUICommonGroup;
        return std::make_tuple(
            std::pair{"m_CommonGrpObj", &C::m_CommonGrpObj},
            std::pair{"playercurrentTierObj", &C::playercurrentTierObj},
            std::pair{"playerPreviousTierObj", &C::playerPreviousTierObj},
            std::pair{"totalTierObj", &C::totalTierObj}, std::pair{"levelTxtObj", &C::levelTxtObj},
            std::pair{"AngledObjContainer", &C::AngledObjContainer},
            std::pair{"glowAnimation", &C::glowAnimation},
            std::pair{"levelindexAnimation", &C::levelindexAnimation},
            std::pair{"startpoint", &C::startpoint}, std::pair{"currentpoint", &C::currentpoint},
            std::pair{"endpoint", &C::endpoint},
            std::pair{"TextAnimationduration", &C::TextAnimationduration},
            std::pair{"playerTotaltrtxt", &C::playerTotaltrtxt}, std::pair{"levelTxt", &C::levelTxt},
            std::pair{"levelSlider", &C::levelSlider});
    }

private:
    std::shared_ptr<engine::Tween> m_fillTween;
};
