/*
 * Builds a scrolling shop of premium-currency packs followed by free offers, and can point the
 * player at a pack that covers a shortage. Start attaches to the popup's rewarder and fills the
 * list once; Fill creates the slots, then scrolls to the suitable pack or the first slot. The free
 * video slot depends on both its creation and the rewarder's events, which may come in either
 * order, so each of them runs InitFreeGoldSlot. Scrolling away from the suggested pack removes the
 * shortage layout, and the slot counts decide which section button is shown.
 */
#include "store/SmartIAPPopup.h"

#include <cmath>
#include <limits>

#include "core/foundations/Extensions.h"
#include "core/foundations/LocalizationManager.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAdSupportManager.h"
#include "engine/Debug.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "menu/navigation/Mainscript.h"
#include "menu/popups/PopupController.h"
#include "plugins/foundation/Debug.h"
#include "store/SmartIAPSlot.h"
#include "store/StoreIAPManager.h"
#include "store/rewards/Rewarder.h"
#include "store/rewards/RewarderDelegate.h"

ENGINE_COMPONENT(SmartIAPPopup) {
    using S = SmartIAPPopup;
    type.Base<PopUp>()
        .Field("DataAssetsList", &S::DataAssetsList)
        .Field("smartIAPSlot", &S::smartIAPSlot)
        .Field("m_bgimage", &S::m_bgimage)
        .Field("m_Popupbgimage", &S::m_Popupbgimage)
        .Field("emptySlot", &S::emptySlot)
        .Field("scrollRect", &S::scrollRect)
        .Field("scrollcontainer", &S::scrollcontainer)
        .Field("m_playerGrindCurrency", &S::m_playerGrindCurrency)
        .Field("m_playerPremiunCurrency", &S::m_playerPremiunCurrency)
        .Field("m_playerNeedCurrencyText", &S::m_playerNeedCurrencyText)
        .Field("m_freeButton", &S::m_freeButton)
        .Field("m_padiButton", &S::m_padiButton)
        .Field("m_scrollBar", &S::m_scrollBar)
        .Field("errorText", &S::errorText)
        .Field("smartchoosePosition", &S::smartchoosePosition)
        .Field("OnFreeGold", &S::OnFreeGold)
        .Method("SwitchToFreeSection", &S::SwitchToFreeSection)
        .Method("SwitchToPaidSection", &S::SwitchToPaidSection)
        .Method("AddPremiumCurrency", &S::AddPremiumCurrency)
        .Method("CloseCurrentPopup", &S::CloseCurrentPopup)
        .Method("OnVideoClick", &S::OnVideoClick)
        .Method("ResetInteraction", &S::ResetInteraction);
}

namespace {

// Continues searching behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since an empty one is found at every position.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Used as object names for the free slots; kinds without a case of their own share "TYPE".
const char* KindName(IAPDataType type) {
    switch (type) {
        case IAPDataType::VIDEO:
            return "VIDEO";
        case IAPDataType::OFFERWALL:
            return "OFFERWALL";
        case IAPDataType::FACEBOOK:
            return "FACEBOOK";
        case IAPDataType::TWITTER:
            return "TWITTER";
        case IAPDataType::YOUTUBE:
            return "YOUTUBE";
        case IAPDataType::RATEUS:
            return "RATEUS";
        default:
            return "TYPE";
    }
}

}  // namespace

void SmartIAPPopup::Start() {
    PopUp::Start();
    KVAdSupportManager::ShowInterstitialAd("iap_store");
    FitFrameToBackground();
    ListenToRewarder();
    // Skipped when Fill has already run, because a second run would append another set of slots.
    if (!m_filled) Fill(m_missing);
}

void SmartIAPPopup::ListenToRewarder() {
    // The popup's own rewarder runs the free-premium rules: its events carry the rules and the availability,
    // which content-set calls cannot pass on.
    auto* rewarder = gameObject()->GetComponentInChildren<Rewarder>(true);
    // The flag limits the popup to one pair of listeners; a second pair would handle each rewarder
    // event twice.
    if (!rewarder || m_listening) return;
    m_listening = true;
    engine::Ref<SmartIAPPopup> self(this);
    engine::Ref<Rewarder> source(rewarder);
    rewarder->RewardAvaliblity.AddListener([self, source](bool available) {
        if (!self) return;
        self->OnGoldRewardAvalibility(available);
        if (available && source) source->ClaimAvaliablity();
    });
    rewarder->RewardDelivery.AddListener([self](RewardFilter rules) {
        if (self) self->OnGoldReward(rules);
    });
    // Catches up on rewards that became available before the listeners were attached. It comes
    // last so that both listeners are in place when the claim is made.
    if (rewarder->rewardsAvaliable()) rewarder->ClaimAvaliablity();
}

// Widens the frame to the background's left and right edges once the background is at least 820
// wide; narrower layouts keep their frame. The background first moves under the frame's parent so
// the two share one parent. The vertical offsets are the frame's own edges swapped and negated,
// which keeps its height: edges of -300 and 200 become -200 and 300, still 500 apart.
void SmartIAPPopup::FitFrameToBackground() {
    if (!m_bgimage || !m_Popupbgimage) return;
    m_bgimage->SetParent(m_Popupbgimage->parent(), true);
    const engine::Rect bg = m_bgimage->rect();
    if (bg.width < 820.0f) return;
    const engine::Rect frame = m_Popupbgimage->rect();
    m_Popupbgimage->SetOffsetMin(engine::Vector2(bg.xMin(), -frame.yMax()));
    m_Popupbgimage->SetOffsetMax(engine::Vector2(bg.xMax(), -frame.yMin()));
}

void SmartIAPPopup::OnEnable() {
    Mainscript::OverrideBackKey = true;
}

void SmartIAPPopup::OnDisable() {
    if (scrollRect) scrollRect->gameObject()->SetActive(false);
}

// The back-key override is dropped here and not in OnDisable, so it stays set while the popup is
// merely disabled.
void SmartIAPPopup::OnDestroy() {
    Mainscript::OverrideBackKey = false;
}

// With a price the popup opens in shortage mode; without one it starts at the first slot. Slots
// must exist before GetSlot and SnapTo can search and measure them.
void SmartIAPPopup::Fill(const std::optional<CurrencyItem>& price) {
    m_filled = true;
    RefreshCurrency();
    GenerateSlots(price.has_value());
    if (price) {
        auto* gm = GlobalManager::Get();
        auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
        // The gap between price and premium balance: a price of 500 with 180 held needs 320.
        // Without a wallet the full price counts as missing.
        const int needed = std::abs(price->value - (wallet ? wallet->PremiumCurrecny() : 0));
        if (m_playerNeedCurrencyText)
            m_playerNeedCurrencyText->SetText(
                ReplaceAll(LocalizationManager::GetTranslation("key_smartchoosemsg"), "%a",
                           " " + Extensions::ToUnit(needed, 2) + " "));
        auto* slot = GetSlot(needed);
        SnapTo(slot ? dynamic_cast<engine::RectTransform*>(slot->transform()) : nullptr);
    } else if (!slots.empty() && slots.front()) {
        SnapTo(dynamic_cast<engine::RectTransform*>(slots.front()->transform()));
    }
    if (m_playerNeedCurrencyText) m_playerNeedCurrencyText->gameObject()->SetActive(price.has_value());
    // Recorded after the snap, so that OnvalueChangeScrollRect measures the player's own scrolling
    // and not the jump to the suggested pack.
    if (scrollRect) scrollnormalPosition = scrollRect->normalizedPosition();
    issmartchoose = price.has_value();
}

void SmartIAPPopup::MakeSpacer() {
    if (!emptySlot || !scrollcontainer) return;
    auto* spacer = engine::Instantiate(emptySlot.get(), scrollcontainer->transform(), false);
    spacer->SetActive(true);
    emptySlots.emplace_back(spacer);
}

// The object is named, activated and kept in the slot list even if it has no SmartIAPSlot
// component; null then goes back to the caller, who must test for it.
SmartIAPSlot* SmartIAPPopup::MakeSlot(const std::string& name) {
    if (!smartIAPSlot) return nullptr;
    auto* go = engine::Instantiate(smartIAPSlot.get(),
                                   scrollcontainer ? scrollcontainer->transform() : nullptr, false);
    go->SetName(name);
    go->SetActive(true);
    slots.emplace_back(go);
    auto* slot = go->GetComponent<SmartIAPSlot>();
    if (slot) slot->m_popupRef = this;
    return slot;
}

// In a shortage two spacers go before and two after the slots, giving the outermost packs room to
// be scrolled to the marked position. Spacers are left out of the slot counts that
// SectionThreshold uses.
void SmartIAPPopup::GenerateSlots(bool shortage) {
    if (m_freeButton) m_freeButton->SetActive(true);
    if (shortage)
        for (int i = 0; i < 2; ++i) MakeSpacer();
    if (auto* store = StoreIAPManager::Instance()) {
        for (const auto& product : store->purchaseItems) {
            const int amount = store->purchasePackValue(product.id);
            // Leaves out products that yield no premium amount and those whose id contains "vgp"
            // or "starter".
            if (amount <= 0 || product.id.find("vgp") != std::string::npos ||
                product.id.find("starter") != std::string::npos)
                continue;
            // The number of packs made so far selects the look, capped at 5: the first pack uses
            // 0, the sixth uses 5, and later ones repeat 5. It must therefore be read before the
            // counter goes up.
            const auto* look = GetIAPDataAsset(static_cast<IAPDataType>(std::min(m_paidSlotCount, 5)));
            auto* slot = MakeSlot(product.id);
            if (slot && look) slot->Populate(*look, amount, product);
            ++m_totalSlotCount;
            ++m_paidSlotCount;
        }
    }
    AddFreeCoinSection();
    if (shortage)
        for (int i = 0; i < 2; ++i) MakeSpacer();
    if (errorText) errorText->SetText("");
}

void SmartIAPPopup::AddFreeCoinSection() {
    for (auto kind : {IAPDataType::VIDEO, IAPDataType::OFFERWALL, IAPDataType::FACEBOOK, IAPDataType::TWITTER,
                      IAPDataType::YOUTUBE}) {
        // Skipped before counting, so a device that cannot show ads has one free slot fewer in the
        // section threshold as well.
        if (kind == IAPDataType::VIDEO && !KVAdSupportManager::IsDeviceCapableToShowAds()) continue;
        ++m_totalSlotCount;
        auto* slot = MakeSlot(KindName(kind));
        if (!slot) continue;
        // Works on a copy because the lookup can fall back to the first asset of the list, whose
        // type differs. Setting the type on the copy gives the slot its real kind and leaves the
        // shared asset unchanged.
        IAPDataAssets look;
        if (const auto* found = GetIAPDataAsset(kind)) look = *found;
        look.m_type = kind;
        slot->Populate(look);
        if (kind == IAPDataType::VIDEO) InitFreeGoldSlot(slot);
    }
}

// Safe to repeat: it remembers the slot, shows or hides it by availability, and fills in the
// amount of the first reward once rules have arrived. Until then the slot has no click listener
// from here.
void SmartIAPPopup::InitFreeGoldSlot(SmartIAPSlot* slot) {
    freeGoldSlot = slot;
    if (!slot) return;
    slot->gameObject()->SetActive(freeGoldAvaliable);
    if (!freeGoldAvaliable || goldRewards.empty() || !goldRewards.front()) return;
    const auto amount = goldRewards.front()->GetAmount();
    if (slot->txtValue)
        slot->txtValue->SetText(std::holds_alternative<int>(amount)
                                    ? std::to_string(std::get<int>(amount))
                                    : std::to_string(std::get<float>(amount)));
    // The slot's flag ensures one listener however often rules or availability arrive; with two, a
    // single press would ask for two videos.
    if (!slot->initialized && slot->btnBuy) {
        engine::Ref<SmartIAPPopup> self(this);
        slot->btnBuy->onClick.AddListener([self] {
            if (self) self->OnVideoClick();
        });
        slot->initialized = true;
    }
}

// Delivered rules imply availability. The filter is kept so that OnVideoClick can evaluate it
// again at the moment of the press.
void SmartIAPPopup::OnGoldReward(const RewardFilter& rules) {
    freeGoldAvaliable = true;
    m_goldFilter = rules;
    goldRewards = rules.Rules();
    if (freeGoldSlot) InitFreeGoldSlot(freeGoldSlot.get());
}

void SmartIAPPopup::OnGoldRewardAvalibility(bool available) {
    freeGoldAvaliable = available;
    if (freeGoldSlot) InitFreeGoldSlot(freeGoldSlot.get());
}

void SmartIAPPopup::OnVideoClick() {
    // The rules handed out earlier may have used up their limit since: only those deliverable now pay.
    goldRewards = m_goldFilter.Rules();
    if (goldRewards.empty()) {
        KVUtils::Diagnostics::Debug::Log("SmartIAPPopup: no free premium video left; none asked for");
        // Hides the slot as well, since further presses could not lead to a reward.
        OnGoldRewardAvalibility(false);
        return;
    }
    engine::Ref<SmartIAPPopup> self(this);
    RewarderDelegate::PlayVideoFor(goldRewards, [self] {
        if (self) self->RefreshCurrency();
    });
    // The popup is tested again because it may be gone after the video request. The event is
    // raised once the request has been made and does not wait for the video to finish.
    if (self) OnFreeGold.Invoke();
}

void SmartIAPPopup::ResetInteraction() {
    for (const auto& go : slots) {
        auto* slot = go ? go->GetComponent<SmartIAPSlot>() : nullptr;
        if (slot && slot->btnBuy) slot->btnBuy->SetInteractable(true);
    }
}

void SmartIAPPopup::RefreshCurrency() {
    auto* gm = GlobalManager::Get();
    auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
    if (!wallet) return;
    if (m_playerGrindCurrency) m_playerGrindCurrency->SetText(Extensions::ToUnit(wallet->GrindCurrency(), 2));
    if (m_playerPremiunCurrency)
        m_playerPremiunCurrency->SetText(Extensions::ToUnit(wallet->PremiumCurrecny(), 2));
}

// Scroll position that separates the two sections, moved by two slots. With 10 slots, 5 of them
// paid, it is 1 - (10 - 5 - 2) / 10 = 0.7. An empty list gives 1 and avoids dividing by zero.
float SmartIAPPopup::SectionThreshold() const {
    const float total = static_cast<float>(m_totalSlotCount);
    if (total <= 0.0f) return 1.0f;
    return 1.0f - (total - static_cast<float>(m_paidSlotCount) - 2.0f) / total;
}

// Each button offers the section that is out of view: past the threshold the free offers are
// showing, so m_padiButton appears, and before it m_freeButton does.
void SmartIAPPopup::OnValueChange(float value) {
    const bool paidShown = value >= SectionThreshold();
    if (m_padiButton) m_padiButton->SetActive(paidShown);
    if (m_freeButton) m_freeButton->SetActive(!paidShown);
}

void SmartIAPPopup::SwitchToFreeSection() {
    if (m_padiButton) m_padiButton->SetActive(true);
    if (m_freeButton) m_freeButton->SetActive(false);
    // Simplifies to the threshold plus 0.04, so 0.7 gives 0.74. Landing just past the boundary
    // makes OnValueChange agree with the buttons set above.
    if (m_scrollBar) m_scrollBar->SetValue(1.0f - ((1.0f - SectionThreshold()) - 0.04f));
}

void SmartIAPPopup::SwitchToPaidSection() {
    if (m_freeButton) m_freeButton->SetActive(true);
    if (m_padiButton) m_padiButton->SetActive(false);
    if (m_scrollBar) m_scrollBar->SetValue(0.0f);
}

// Small movements within smartchooseremoveOffset of the position stored by Fill are tolerated.
void SmartIAPPopup::OnvalueChangeScrollRect(const engine::Vector2& position) {
    if ((position - scrollnormalPosition).magnitude() > smartchooseremoveOffset) RemoveSmartChoose();
}

// Acts once per shortage; after the flag is cleared, further scrolling returns at once. The list
// is emptied along with the spacers so that no references to destroyed objects remain.
void SmartIAPPopup::RemoveSmartChoose() {
    if (!issmartchoose) return;
    for (auto& spacer : emptySlots)
        if (spacer) engine::Object::Destroy(spacer.get());
    emptySlots.clear();
    if (m_playerNeedCurrencyText) m_playerNeedCurrencyText->gameObject()->SetActive(false);
    issmartchoose = false;
}

void SmartIAPPopup::SnapTo(engine::RectTransform* slot) {
    if (!slot || !smartchoosePosition || !scrollcontainer || !scrollRect) return;
    // Slots made in this same call have no final positions until layout has run, and measuring
    // them earlier would scroll to the wrong place.
    engine::Canvas::ForceUpdateCanvases();
    auto* view = scrollRect->transform();
    // Both points are converted to the scroll view's space so they can be subtracted: a marker at
    // 50 and a slot at 350 place the container at -300.
    const float target = view->InverseTransformPoint(smartchoosePosition->position()).x;
    const float at = view->InverseTransformPoint(slot->position()).x;
    scrollcontainer->SetAnchoredPosition({target - at, 0.0f});
}

// Finds the smallest pack that exceeds the need by less than 100000. For a need of 320, packs of
// 100, 500 and 1200 leave -220, 180 and 880, so the 500 pack wins. Null means no pack qualifies,
// and SnapTo then does nothing.
SmartIAPSlot* SmartIAPPopup::GetSlot(int needed) const {
    SmartIAPSlot* best = nullptr;
    int bestSurplus = std::numeric_limits<int>::max();
    for (const auto& go : slots) {
        auto* slot = go ? go->GetComponent<SmartIAPSlot>() : nullptr;
        if (!slot) continue;
        const int surplus = slot->slotGold - needed;
        if (surplus > 0 && surplus < 100000 && surplus < bestSurplus) {
            best = slot;
            bestSurplus = surplus;
        }
    }
    return best;
}

// An unknown type falls back to the first look, so the result is null only for an empty list. The
// pointer refers into DataAssetsList and is valid only while that list is unchanged.
const IAPDataAssets* SmartIAPPopup::GetIAPDataAsset(IAPDataType type) const {
    for (const auto& look : DataAssetsList)
        if (look.m_type == type) return &look;
    return DataAssetsList.empty() ? nullptr : &DataAssetsList.front();
}

void SmartIAPPopup::AddPremiumCurrency() {
    // A developer control: a release build has no free premium button.
    if (!engine::Application::isDebugBuild()) return;
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_playerProfile) return;
    gm->AddCurrencyItem(CurrencyItem(eCurrencyType::PREMIUM, 100));
    auto wallet = gm->m_playerProfile->Wallet();
    if (m_playerGrindCurrency) m_playerGrindCurrency->SetText(std::to_string(wallet->GrindCurrency()));
    if (m_playerPremiunCurrency) m_playerPremiunCurrency->SetText(std::to_string(wallet->PremiumCurrecny()));
    CloseCurrentPopup();
}

void SmartIAPPopup::CloseCurrentPopup() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
