#pragma once
#include "core/foundations/PopUp.h"
#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The tier popups after a boss win: tier-complete mode (the tier just finished, then the intro of the next)
/// and tier-intro mode (the selected tier).
class TierUnlockedPopUp : public PopUp {
public:
    bool m_isTierCompletePopUp = true;
    engine::Ref<engine::Image> m_tierImage;
    engine::Ref<engine::Text> m_tierName;
    engine::Ref<engine::Text> m_tierInfo;
    int m_noOfCharToSplitForTierName = 3;
    engine::Color m_tierNamePart1Color = engine::Color::white();
    engine::Color m_tierNamePart2Color = engine::Color::white();
    engine::Ref<engine::CanvasGroup> m_tierInfoContainerCanvasGrp;
    float m_tierInfoFadeTime = 1.0f;
    engine::Ref<engine::Button> m_tapToClose;
    engine::Ref<engine::TweenAnimation> m_tapToCloseDG;
    engine::Ref<engine::TweenAnimation> m_diablePopUpDG;
    bool m_infoStart = false;
    float m_infoLerpTime = 0.0f;

    void Start() override;
    void Update() override;
    void StartInfoFadeIn();
    void CloseCurrentPopup();
    void GoToNextPopUpMode();
    void EnableDisablePopUpDG();
    void OnTierIntroComplete();
    void UnlockContentClicked();
    /// The localised tier name cut after `cut` characters, the two parts in their colours; empty when the
    /// tier is unknown or its name too short to cut.
    static std::string TwoColourTierName(int tier, int cut, const engine::Color& first,
                                         const engine::Color& second);
    /// Puts the tier's built-in picture "TierInfoRelatedImages/Tier" + n + `suffix` ("_Image" or "_Icon")
    /// on the image; a missing picture is logged and the image keeps its own.
    static void ShowTierPicture(engine::Image* image, int tier, const std::string& suffix);

private:
    engine::Routine InfoFadeIn();
    void ShowTier(int n, const std::string& infoKey, const std::string& voice);
};
