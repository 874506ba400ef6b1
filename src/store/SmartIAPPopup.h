#pragma once
#include <optional>
#include <vector>

#include "core/foundations/PopUp.h"
#include "core/persistence/CurrencyItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "store/IAPDataAssets.h"
#include "store/rewards/IReward.h"
#include "store/rewards/Rewarder.h"

class SmartIAPSlot;

/// The premium-currency shop popup: one slot per premium store product, then the free section (video,
/// offer wall, social pages). Opened for a shortage it names the amount still needed and scrolls to the
/// cheapest product that covers it.
class SmartIAPPopup : public PopUp {
public:
    std::vector<IAPDataAssets> DataAssetsList;
    /// Invoked after the free-premium video is asked for; its listeners are set in the template.
    engine::EventEntries OnFreeGold;
    engine::Ref<engine::GameObject> smartIAPSlot;
    engine::Ref<engine::GameObject> emptySlot;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollcontainer;
    engine::Ref<engine::Text> m_playerGrindCurrency, m_playerPremiunCurrency, m_playerNeedCurrencyText;
    engine::Ref<engine::GameObject> m_freeButton, m_padiButton;
    engine::Ref<engine::Scrollbar> m_scrollBar;
    float smartchooseremoveOffset = 0.1f;
    engine::Ref<engine::Text> errorText;
    bool freeGoldAvaliable = false;
    int m_totalSlotCount = 0;
    int m_paidSlotCount = 0;
    std::vector<engine::Ref<engine::GameObject>> slots;
    std::vector<engine::Ref<engine::GameObject>> emptySlots;
    bool issmartchoose = false;
    engine::Vector2 scrollnormalPosition;
    IReward::List goldRewards;
    engine::Ref<SmartIAPSlot> freeGoldSlot;
    engine::Ref<engine::RectTransform> smartchoosePosition;
    /// Background and frame of the popup; a wide background stretches the frame to its edges.
    engine::Ref<engine::RectTransform> m_bgimage, m_Popupbgimage;
    /// The price the shop was opened for; none from the store's tile and the header's button.
    std::optional<CurrencyItem> m_missing;

    /// Keeps the price for the first frame, which fills the popup; none opens the plain shop.
    void SetPopupInfo(const std::optional<CurrencyItem>& missing) { m_missing = missing; }
    /// Fills the popup for a price, or for none.
    void Fill(const std::optional<CurrencyItem>& price);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void GenerateSlots(bool shortage);
    /// The first frame's layout: the background under the frame's parent, the frame as wide as it.
    void FitFrameToBackground();
    void AddFreeCoinSection();
    void InitFreeGoldSlot(SmartIAPSlot* slot);
    /// The rewarder's deliverable gold rules: kept live, so each press reads what is deliverable then.
    void OnGoldReward(const RewardFilter& rules);
    void OnGoldRewardAvalibility(bool available);
    /// Asks for a video for the rules deliverable now; none left (the limit reached) asks for nothing.
    void OnVideoClick();
    /// Makes every slot's button usable again.
    void ResetInteraction();
    void RefreshCurrency();
    void OnValueChange(float value);
    void SwitchToFreeSection();
    void SwitchToPaidSection();
    void OnvalueChangeScrollRect(const engine::Vector2& position);
    void RemoveSmartChoose();
    void SnapTo(engine::RectTransform* slot);
    /// The slot whose premium covers the need best: the smallest positive surplus below 100000.
    SmartIAPSlot* GetSlot(int needed) const;
    const IAPDataAssets* GetIAPDataAsset(IAPDataType type) const;
    static int GetIAPAssetType(int index) { return index >= 0 && index <= 4 ? index : 5; }
    /// Developer control: 100 premium; debug builds only.
    void AddPremiumCurrency();
    void CloseCurrentPopup();

    /// Where the section switch lies on the scroll bar.
    float SectionThreshold() const;

private:
    void MakeSpacer();
    void ListenToRewarder();
    SmartIAPSlot* MakeSlot(const std::string& name);
    bool m_filled = false;
    bool m_listening = false;
    RewardFilter m_goldFilter;
};
