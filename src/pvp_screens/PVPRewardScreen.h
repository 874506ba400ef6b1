#pragma once
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "menu/widgets/PVPLeagueDisplayGroup.h"

class RewardScreenController;

/// The PvP face of the post-mission reward screen, inside its PvP container: both cards with the victory or
/// defeat stamps, the intel and victory points counted up, the match time and the league banner; continue
/// (or the back key) shows the fight-end advert, pays a win once and returns to the map.
class PVPRewardScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Text> userNametxt, userVPValuetxt, userCombinTRtxt;
    engine::Ref<engine::RawImage> userProfilePic;
    engine::Ref<engine::GameObject> UsercompareArrow;
    engine::Ref<engine::Text> oppUsernametxt, oppUserBasethreatrateTxt;
    engine::Ref<engine::RawImage> oppUserpic;
    engine::Ref<engine::GameObject> oppUsercompareArrow;
    engine::Ref<engine::GameObject> stampobj, playerStampObj;
    engine::Ref<engine::Image> stampimge, playerStampImge;
    engine::Ref<engine::Text> stampText, playerStampText;
    engine::Ref<engine::Text> rewardPointsTxt, matchTimetxt;
    engine::Ref<engine::GameObject> ButtonsContainer;
    engine::Ref<RewardScreenController> rewardcontroller;
    /// Raised with "won" or "lost" for the scene's animation.
    engine::Event<const std::string&> Result;
    /// Raised once the intel count has been started.
    engine::Event<> AfterRewardCountEvent;
    PVPLeagueDisplayGroup eventdisplaygroup;
    engine::Ref<engine::GameObject> videoshareBtn;
    engine::Ref<engine::Text> videoshareBtnText;
    engine::Color videoshareBtnEnableColor = engine::Color::white();
    engine::Color videoshareBtnDisableColor = engine::Color::gray();
    bool m_isRecordingBtnOn = false;
    int userAttackTR = 0;
    engine::Ref<engine::Object> defaultTexture;
    int rewardIntelvalue = 0;
    int rewardVPvalue = 0;
    bool fightwon = false;

    void OnEnable() override;

    // Animation events and controls.
    void IntelRewardAnimation();
    void VPAnimation();
    void GoToMapScreen();
    void VideoShareButtonClicked();
    void ShareBtnClick() {}

    /// Whether this result has been paid; continue pays once.
    bool Paid() const { return m_paid; }

private:
    void SetOpponentData();
    void AddIntelRewardToWallet();
    void AddRewardToWallet();
    void CheckpointStep();
    void GoToMap();
    /// Counts `label` from `start` to `target` over `duration` seconds, one step a frame.
    void CountUp(const engine::Ref<engine::Text>& label, int start, int target, float duration,
                 std::function<void()> done);

    bool m_paid = false;
    bool m_continued = false;
};
