#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/foundations/SingletonManager.h"
#include "core/foundations/binding/ReferenceObject.h"
#include "engine/Engine.h"
#include "pvp/PVPLeaguePrizeReward.h"
#include "pvp/PVPRewardItem.h"

class EventSubItem;

namespace KV_Async {
class KV_LeagueRewardData;
}
namespace engine {
class Sprite;
}
class BaseUIController;
class PVPLeagueData;
class PVPLeagueEventPopup;

/// The menu's league reward popup "UIPVPLeagueEventReward" and what it grants: the start of a new league, the
/// prize of a completed league's final rank and the milestones of the current league. The reward box is
/// delivered one entry at a time: the next popup opens when the one before has closed.
class PVPRewardDelivery : public SingletonManager<PVPRewardDelivery> {
public:
    static constexpr const char* EventReward = "EVENT REWARD";
    static constexpr const char* MileStoneReward = "MILESTONE REWARD";
    static constexpr const char* PopupName = "UIPVPLeagueEventReward";

    bool showRewardDialog = false, showStartOptions = false, showDone = false, showClaimReward = false,
         showClaim = false;
    std::string dialogTitle, dialogBody, bodyTitle, bodyTrailer, bodySubTrailer, dialogSubTrailer,
        headerMessage, startTop, startMessage;
    std::string eventStartURLMessage;
    std::string eventtype;
    engine::Ref<engine::Sprite> headerImage, titleImage, eventStartURLImage;
    RuntarEngine::ControlSystem::ReferenceObject animationControl, homeObject, mapObject;
    std::vector<EventSubItem> iconicRewards;
    /// What a claim grants; emptied by the claim.
    std::vector<std::shared_ptr<PVPRewardItem>> rewards;
    /// Set when a new league was chosen; cleared when its start popup is shown.
    static inline bool isnewleagustartshowed = false;
    float stage2Delay = 1.0f;
    engine::Ref<BaseUIController> m_ParentManager;
    engine::Ref<PVPLeagueEventPopup> leaguePopup;
    PVPLeaguePrizeReward reward;

    bool hasHeaderImage() const { return static_cast<bool>(headerImage); }
    bool hasTitleImage() const { return static_cast<bool>(titleImage); }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// Delivers the reward box, or waits for it to be filled.
    void InvokeReward();
    void ProcessReward(const std::shared_ptr<KV_Async::KV_LeagueRewardData>& data);
    void ProcessMileStoneReward(const std::shared_ptr<PVPLeagueData>& data, int victoryPoints);
    /// The start popup of a newly chosen league; waits while a popup with unclaimed rewards is open.
    void IsNewEventStarted();

    void ShowEventStart(engine::Sprite* header, engine::Sprite* title, const std::string& titleText,
                        const std::string& body, const std::string& startMsg,
                        const std::vector<std::shared_ptr<PVPRewardItem>>& items,
                        const std::string& bodyTitleText, const std::string& trailer,
                        const std::string& subTrailer, const std::string& dialogSubTrailerText);
    void ShowEventEnd(engine::Sprite* header, engine::Sprite* title, const std::string& titleText,
                      const std::string& body, const std::string& startMsg, const std::string& startTopText,
                      const std::vector<std::shared_ptr<PVPRewardItem>>& items,
                      const std::string& bodyTitleText);
    void ShowMileStone(engine::Sprite* header, engine::Sprite* title, const std::string& titleText,
                       const std::string& body, const std::string& startMsg, const std::string& startTopText,
                       const std::vector<std::shared_ptr<PVPRewardItem>>& items,
                       const std::string& bodyTitleText, const std::string& trailer,
                       const std::string& subTrailer, const std::string& dialogSubTrailerText);
    void ShowDialog(const std::string& title, const std::string& body,
                    const std::vector<std::shared_ptr<PVPRewardItem>>& items, const std::string& headerTitle);
    void ClearDialog();
    void ClearCommands();
    void ResetFlag();

    void OnClaimReward();
    /// Grants the popup's rewards once.
    void OnClaim();
    void OnGotoEvent();
    void OnLater() {}
    void OnDone() {}
    void Exit() {}
    /// A test start popup (developer aid).
    void Sample();

    void SendKVAOnPVPReward(const std::string& kind, const std::vector<std::shared_ptr<PVPRewardItem>>& items,
                            const std::string& rewardName);
    /// "Global_Event_PopUp" of a global event; nothing for other leagues.
    static void SendKVAGlobalEventPopup(const std::string& action);

private:
    engine::Routine StartRoutine();
    engine::Routine StartStage2(std::vector<std::shared_ptr<PVPRewardItem>> items, std::string bodyTitleText,
                                std::string trailer, std::string subTrailer,
                                std::string dialogSubTrailerText);
    engine::Routine MileStoneStage2(std::vector<std::shared_ptr<PVPRewardItem>> items,
                                    std::string bodyTitleText, std::string trailer, std::string subTrailer,
                                    std::string dialogSubTrailerText);
    engine::Routine GotoEventRoutine();
    /// Opens the popup (closing the one shown before); its template passes its button presses on here.
    void OpenPopup();
    /// The pictures and texts that every league popup shows, set once the popup is open.
    void FillDialog(engine::Sprite* header, engine::Sprite* title, const std::string& titleText,
                    const std::string& body, const std::string& startMsg, const std::string& startTopText);
    /// Delivers box entries until one opens a popup; at the end, a league chosen meanwhile shows its start.
    void DeliverNext();
    void OnPopupClosed();
    bool IsPopupOpen() const;
    /// One item of a claim; an unknown key or currency name is logged and grants nothing.
    void Grant(PVPRewardItem& item);
    void GrantIntel(int count);
    void GrantEnergy(int count);
};
