#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/widgets/PVPLeagueDisplayGroup.h"

class KV_Session;
class PlayerProfile;
class RefillEnergyPopup;
enum class NETWORK_SERVER_STATUS : int;

/// The opponent search "UGUIFindMatchScreen(New)", opened by the PvP menu once it has charged the first
/// search: asks the account controller for an opponent, offers a found one for 30 seconds on a persistent
/// countdown, sells new searches, and on attack spends one energy and hands over to the PvP loadout (in the
/// PvP tutorial, straight to the tutorial mission).
class FindMatchScreen : public BaseUIController {
public:
    static constexpr const char* kScreenName = "UGUIFindMatchScreen(New)";
    static constexpr float kOfferSeconds = 30.0f;
    static constexpr float kWarningSeconds = 10.0f;

    engine::Ref<engine::Text> userNametxt, userVPValuetxt, userCombinTRtxt;
    engine::Ref<engine::RawImage> userProfilePic;
    engine::Ref<engine::GameObject> UsercompareArrow, oppUsercompareArrow;
    engine::Ref<engine::GameObject> searchingobj, matchFoundobj, matchNotfoundobj, matchExpiredobj;
    engine::Ref<engine::GameObject> timerObj, findNewOpponentObj, findNewInSearchObj;
    engine::Ref<engine::Text> oppUsernametxt, oppuserVPValuetxt, oppUserBasethreatrateTxt;
    engine::Ref<engine::RawImage> oppUserpic;
    engine::Ref<engine::Text> rewardPointsTxt;
    engine::Ref<engine::Text> searchingfindNewCostTxt, matchFoundfindNewCostTxt,
        matchExpiredfindNewCostExpiredtxt;
    engine::Ref<engine::Text> versesExpiretimeTxt;
    engine::Ref<engine::TweenAnimation> warningeffect;
    float matchfindingexpirysec = 60.0f;
    PVPLeagueDisplayGroup eventdisplaygroup;
    int userAttackTR = 0;
    std::string timerkey;
    int updatedNewMatchIntelCost = 0;
    engine::Ref<engine::Object> defaultTexture;
    engine::Ref<RefillEnergyPopup> refillpopup;
    bool warningActivate = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Controls.
    void FindAMatch();
    void AttackPlayer();
    /// Gives back the cost of the last paid search, once per paid search.
    void RefundMatchNotFound();
    void GotoPvPPanel();
    void GoToScreen(std::string name);

    // Handlers.
    void OnMatchFound(const std::shared_ptr<KV_Session>& session,
                      const std::shared_ptr<PlayerProfile>& opponent, const std::string& tag);
    void NetworkIssueHandler(NETWORK_SERVER_STATUS status);
    void OnMatchNotFound();
    void TimeExpired();
    void AttackPlayerByEnergy();
    void InsufficientEnergy();
    void EnergyPopup();

    /// Which of the four views is shown: "searching", "found", "not found", "expired" or "" for none.
    std::string ShownView() const;
    /// Arrows and rating colour of attack against defence; shared with the result screen.
    static void CompareAndSetUserWithOpponent(int attack, int defence, engine::GameObject* userArrow,
                                              engine::GameObject* opponentArrow,
                                              engine::Text* opponentRating);
    /// The player's combined attack rating of both equipped aircraft, premium weapons counted.
    static int CombinedAttackRating();
    /// Fills the player's card; shared with the result screen.
    static int SetUserInfoUI(engine::Text* name, engine::Text* victoryPoints, engine::Text* rating,
                             engine::RawImage* picture);

private:
    void RefundTutorialSearch();
    void UpdateIntelCost();
    void FindNewOpponent(bool isinitialsearch);
    void SetOpponentData(const std::shared_ptr<KV_Session>& session,
                         const std::shared_ptr<PlayerProfile>& opponent);
    void ShowView(engine::GameObject* view);
    void CountDownTimer();
    void LoadSceneData();
    void SendKVA(const std::string& eventName, bool found) const;
    void RewindWarning();
    static void ClearEnergyCallbacks();
};
