#pragma once
#include <memory>
#include <string>

#include "core/foundations/PopUp.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/rendering/Sprite.h"
#include "menu/inbox/RewardsContainer.h"

class InboxSystemManager;
class RewardPanelData;
class RewardOpenScreenState;

/// The inbox popup ("InboxClosedPopup"): lists the inbox system's messages; plain messages open, reward
/// messages are claimed into the profile.
class InboxScreenController : public PopUp {
public:
    std::shared_ptr<InboxSystemManager> m_inboxSystemMgr;
    engine::Ref<engine::GameObject> m_parentContentPanel;
    engine::Ref<RewardPanelData> m_rewardPanel;
    engine::Ref<engine::GameObject> m_noNewMessagesPanel;
    engine::Ref<engine::GameObject> m_parentOpenRewardScreen, m_openRewardScreen;

    void Start() override;
    void OnDestroy() override;

    void GetInbox();
    /// Fills the list once the inbox system has it.
    void SetupInboxRewards();
    void PopulateRewardPanel(RewardPanelData* a_panel, const std::shared_ptr<RewardsContainer>& a_container);
    void NoNewMessagesPanel();
    void OnClickOpenClaimButton(const std::shared_ptr<RewardsContainer>& a_container,
                                RewardPanelData* a_panel);
    void OpenReward(const std::shared_ptr<RewardsContainer>& a_container, RewardPanelData* a_panel);
    /// Grants the items of a message not claimed before, marks it collected and confirms it.
    void ClaimReward(const std::shared_ptr<RewardsContainer>& a_container);
    /// Marks the message collected; drops the inbox badge when no new message is left.
    void DeleteReward(const std::shared_ptr<RewardsContainer>& a_container);
    void ClaimRewardPopup();
    void OnClickClaimButton(const std::shared_ptr<RewardsContainer>& a_container);
    void OnClickDoneButton();
    void CloseInboxClosedPopup();
    void ResetRewardsUI();
    void PopulateRewardOpenScreen(const std::shared_ptr<RewardsContainer>& a_container);
    void RefreshRewardOpenScreen(const std::shared_ptr<RewardsContainer>& a_container);
    void OpenPrevMessage(const std::shared_ptr<RewardsContainer>& a_container);
    void OpenNextMessage(const std::shared_ptr<RewardsContainer>& a_container);

    engine::Sprite* SetItemImages(const RewardItem& item) const;
    std::string SetThreatAndCount(const RewardItem& item) const;
    std::string SetThreatOnly(const RewardItem& item) const;
    static CurrencyItem GetCurrencyItem(const std::string& key, int count);

    void SendKVAInboxMenuEvent(int a_index);
    void SendKVAMessageMenuEvent(int a_index, const RewardsContainer& a_container);
    void SendKVARewardClaimEvent(const RewardItem& item);

    /// Whether an item from outside may be granted: a known kind, a key of the catalogue or a currency, a
    /// count above 0. A refused item is logged.
    static bool IsGrantable(const RewardItem& item);
    /// An entry's object name: the sent time's text followed by the message.
    static std::string EntryName(const RewardsContainer& container);

private:
    void Fill(RewardOpenScreenState* screen, const std::shared_ptr<RewardsContainer>& container,
              bool refresh);
    int IndexOf(const RewardsContainer* container) const;
    bool m_subscribed = false;
    bool m_loadingShown = false;
};
