/*
 * Lists the inbox messages, opens one in a detail popup and grants reward items to the player's
 * profile. Start subscribes to the inbox announcement and requests the list; the answer reaches
 * SetupInboxRewards, which clones one panel per container. OnClickOpenClaimButton then leads
 * either to PopulateRewardOpenScreen or to ClaimReward. Both work on the shared container held by
 * InboxSystemManager, so a claim made from one view shows in the other. Claiming keeps a fixed
 * order: check, grant, save, confirm, mark collected.
 */
#include "menu/inbox/InboxScreenController.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/events/MessageManagerScript.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/foundations/TextHelpers.h"
#include "core/persistence/CurrencyByType.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalAccessor.h"
#include "core/state/GlobalManager.h"
#include "core/state/WarehouseData.h"
#include "engagement/KVAEvent.h"
#include "engagement/inbox/Inbox.h"
#include "engagement/inbox/Reward.h"
#include "engine/core/WallClock.h"
#include "menu/inbox/InboxSystemManager.h"
#include "menu/inbox/RewardOpenScreenState.h"
#include "menu/inbox/RewardPanelData.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/DoneButtonPopup.h"
#include "menu/popups/PopupController.h"
#include "menu/services/NotificationManager.h"
#include "menu/services/UIManager.h"
#include "menu/widgets/ColorManager.h"

// m_inboxSystemMgr is not registered here, because Start takes it from GlobalManager.
ENGINE_COMPONENT(InboxScreenController) {
    using I = InboxScreenController;
    type.Base<PopUp>();
    type.Field("m_parentContentPanel", &I::m_parentContentPanel);
    type.Field("m_rewardPanel", &I::m_rewardPanel);
    type.Field("m_noNewMessagesPanel", &I::m_noNewMessagesPanel);
    type.Field("m_parentOpenRewardScreen", &I::m_parentOpenRewardScreen);
    type.Field("m_openRewardScreen", &I::m_openRewardScreen);
    type.Method("OnClickDoneButton", &I::OnClickDoneButton);
    type.Method("CloseInboxClosedPopup", &I::CloseInboxClosedPopup);
    type.Method("ResetRewardsUI", &I::ResetRewardsUI);
}

using Kind = TypeInfoScript::eItemType;

namespace {
PopupController* Popups() {
    return PopupController::Instance();
}
// Closes whichever popup is on top, not the inbox by name, so a caller must know what is on top at
// that moment.
void CloseInboxTop() {
    if (auto* p = Popups()) p->DeactivatePopup();
}
using controls::Show;
using controls::Write;
/// The current date as "MMMM dd,yyyy".
std::string Today() {
    static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    // year_month_day is built from a count of whole days, so the time of day is cut off first.
    const auto days = std::chrono::floor<std::chrono::days>(engine::WallClock::Now());
    const std::chrono::year_month_day ymd{days};
    char buf[64];
    // month() runs from 1 to 12 and the table from 0, hence the minus 1. The fifth of March 2024
    // reads months[2] and gives "March 05,2024", the day padded to two digits.
    std::snprintf(buf, sizeof buf, "%s %02u,%d", months[static_cast<unsigned>(ymd.month()) - 1],
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()));
    return buf;
}
// Gives the word sent as Param_0 of the reward claim event; a kind without a case of its own is
// reported as "None".
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Weapon:
            return "Weapon";
        case Kind::Vehicle:
            return "Vehicle";
        case Kind::Consumable:
            return "Consumable";
        case Kind::Currency:
            return "Currency";
        case Kind::TauntCard:
            return "TauntCard";
        case Kind::Message:
            return "Message";
        case Kind::Energy:
            return "Energy";
        default:
            return "None";
    }
}
// Adds the last-played details when a profile is loaded. Without one the event keeps those fields
// as they were and is still sent by the caller.
void FillProfile(KVAEvent& e) {
    if (auto* gm = GlobalManager::Get(); gm && gm->m_playerProfile) {
        const auto& p = *gm->m_playerProfile;
        e.FillLastPlayed(p);
    }
}
}  // namespace

std::string InboxScreenController::EntryName(const RewardsContainer& container) {
    return TextHelpers::ShortestText(container.m_sentTime) + container.m_rewardMessage;
}

void InboxScreenController::Start() {
    if (auto* gm = GlobalManager::Get()) m_inboxSystemMgr = gm->m_inboxSystemMgr;
    // Subscribed before GetInbox, because the inbox system may answer while the request is still
    // running and the announcement would otherwise be missed.
    MessageManagerScript::InboxInitialisedEventList.Subscribe(this,
                                                              &InboxScreenController::SetupInboxRewards);
    m_subscribed = true;
    GetInbox();
}

// The event list holds this object's pointer, so a popup destroyed before the answer arrives has
// to take itself off. m_subscribed is false once SetupInboxRewards has run, which avoids a second
// removal.
void InboxScreenController::OnDestroy() {
    if (m_subscribed)
        MessageManagerScript::InboxInitialisedEventList.Unsubscribe(
            this, &InboxScreenController::SetupInboxRewards);
    m_subscribed = false;
}

// Opens the loading popup before asking for the messages, since the answer can come back inside
// GetRewards. m_loadingShown must be set by then, as SetupInboxRewards uses it to decide whether
// there is a popup to close.
void InboxScreenController::GetInbox() {
    if (auto* p = Popups())
        m_loadingShown = p->ActivatePopup("RevengeLoading", nullptr, SlideFrom::RIGHTSIDE) != nullptr;
    if (m_inboxSystemMgr) m_inboxSystemMgr->GetRewards();
}

// Listens for one announcement only: the subscription is dropped first, so later refreshes of the
// inbox system do not append the same messages again.
void InboxScreenController::SetupInboxRewards() {
    if (m_subscribed)
        MessageManagerScript::InboxInitialisedEventList.Unsubscribe(
            this, &InboxScreenController::SetupInboxRewards);
    m_subscribed = false;
    // Only the loading popup is closed: without one the top popup is this list.
    if (m_loadingShown) CloseInboxTop();
    m_loadingShown = false;
    // A missing manager, a list that could not be fetched and an empty list all count as 0.
    const std::size_t count = m_inboxSystemMgr && m_inboxSystemMgr->m_rewardsContainerList
                                  ? m_inboxSystemMgr->m_rewardsContainerList->size()
                                  : 0;
    engine::Debug::Log("inbox: " + std::to_string(count) + " messages listed");
    if (m_inboxSystemMgr && m_inboxSystemMgr->m_rewardsContainerList && m_rewardPanel) {
        for (const auto& container : *m_inboxSystemMgr->m_rewardsContainerList) {
            auto* copy = engine::Instantiate(m_rewardPanel->gameObject());
            copy->SetActive(true);
            copy->transform()->SetParent(
                m_parentContentPanel ? m_parentContentPanel->transform() : transform(), false);
            // Scale and position are copied from the template after the new parent is set, so
            // whatever the parenting did to them is overwritten.
            copy->transform()->SetLocalScale(m_rewardPanel->transform()->localScale());
            copy->transform()->SetLocalPosition(m_rewardPanel->transform()->localPosition());
            PopulateRewardPanel(copy->GetComponent<RewardPanelData>(), container);
        }
    }
    NoNewMessagesPanel();
}

void InboxScreenController::NoNewMessagesPanel() {
    if (!m_noNewMessagesPanel) return;
    auto* copy = engine::Instantiate(m_noNewMessagesPanel.get());
    copy->SetActive(true);
    copy->transform()->SetParent(m_parentContentPanel ? m_parentContentPanel->transform() : transform(),
                                 false);
    if (m_rewardPanel) {
        copy->transform()->SetLocalScale(m_rewardPanel->transform()->localScale());
        copy->transform()->SetLocalPosition(m_rewardPanel->transform()->localPosition());
    }
}

// Binds a cloned panel to its message. The panel keeps the container itself and a pointer to this
// controller, so it can hand the same message back to the click handlers. A clone without
// RewardPanelData, or an empty container pointer, is left unfilled.
void InboxScreenController::PopulateRewardPanel(RewardPanelData* panel,
                                                const std::shared_ptr<RewardsContainer>& container) {
    if (!panel || !container) return;
    panel->m_screenController = this;
    panel->m_rewardContainer = container;
    Write(panel->m_leftText.get(), container->m_Sender);
    Write(panel->m_time.get(), Today());
    Write(panel->m_rewardNameText.get(), container->m_rewardMessage);
    Write(panel->m_centreText.get(), container->m_rewardDescription);
    panel->gameObject()->SetName(EntryName(*container));
    if (panel->m_claimButton)
        if (auto* label = panel->m_claimButton->GetComponentInChildren<engine::Text>())
            label->SetText(
                LocalizationManager::GetTranslation(container->IsPlainMessage() ? "KEY_open" : "key_claim"));
}

// Decides by IsPlainMessage, the same test that picks the button's label: a button reading
// "KEY_open" opens the message and one reading "key_claim" claims it. The event indices 0 and 1
// stand for "Open" and "Claim".
void InboxScreenController::OnClickOpenClaimButton(const std::shared_ptr<RewardsContainer>& container,
                                                   RewardPanelData*) {
    if (!container) return;
    if (container->IsPlainMessage()) {
        SendKVAInboxMenuEvent(0);
        PopulateRewardOpenScreen(container);
    } else {
        SendKVAInboxMenuEvent(1);
        ClaimReward(container);
    }
}

// Opens the detail popup for both plain and reward messages, without granting anything.
void InboxScreenController::OpenReward(const std::shared_ptr<RewardsContainer>& container, RewardPanelData*) {
    SendKVAInboxMenuEvent(0);
    PopulateRewardOpenScreen(container);
}

// Checks the count first and then looks the key up in the catalogue that belongs to the kind.
// Without a catalogue, weapons, vehicles and consumables are refused. ClaimReward relies on this:
// it uses the catalogue and the consumable found there without testing them again.
bool InboxScreenController::IsGrantable(const RewardItem& item) {
    auto refuse = [&](const char* why) {
        engine::Debug::LogError(std::string("Invalid Item Found : ") + item.ItemKey() + " (" + why + ")");
        return false;
    };
    if (item.ItemCount() <= 0) return refuse("count not above 0");
    auto* catalogue = Global::Warehouse();
    switch (item.ItemType()) {
        case Kind::Weapon:
            if (!catalogue || !catalogue->m_weaponDataManager.GetWeaponForKey(item.ItemKey()))
                return refuse("no such weapon");
            return true;
        case Kind::Vehicle:
            if (!catalogue || !catalogue->m_vehicleDataManager.GetVehicleForKey(item.ItemKey()))
                return refuse("no such aircraft");
            return true;
        case Kind::Consumable:
            if (!catalogue || !catalogue->m_consumableDataManager.GetConsumableForKey(item.ItemKey()))
                return refuse("no such consumable");
            return true;
        case Kind::Currency: {
            const auto c = GetCurrencyItem(item.ItemKey(), item.ItemCount());
            // A value of 0 is read as an unknown key. That works because counts of 0 or less were
            // already refused above, so a zero here cannot come from the count.
            if (c.value == 0) return refuse("no such currency");
            return true;
        }
        case Kind::TauntCard:
            return true;
        default:
            return refuse("unknown kind");
    }
}

// Asks two flags before granting. m_isClaimed belongs to this container, and a refresh of the
// inbox builds new containers, so the collected flag of the service's reward is tested as well. A
// repeated claim is logged and grants nothing.
void InboxScreenController::ClaimReward(const std::shared_ptr<RewardsContainer>& container) {
    if (!container) return;
    // The items come from outside: a message is granted once, whatever asks again.
    if (container->m_isClaimed || (container->m_reward && container->m_reward->IsRewardCollected())) {
        engine::Debug::LogWarning("inbox: " + container->m_rewardMessage + " was claimed already");
        return;
    }
    // Set before the first item is granted, so a second claim that arrives while the loop runs
    // stops at the check above.
    container->m_isClaimed = true;
    auto* gm = GlobalManager::Get();
    for (const auto& item : container->m_rewardItemList) {
        // Sent before the grant, so the account balance in the event is the one before this item
        // is added. It also precedes IsGrantable, so a refused item is reported too.
        SendKVARewardClaimEvent(item);
        // One refused item does not stop the others: with three items of which the second has an
        // unknown key, the first and third are still granted.
        if (!gm || !gm->m_playerProfile || !IsGrantable(item)) continue;
        switch (item.ItemType()) {
            case Kind::Weapon:
                gm->AddWeaponToInventory(item.ItemKey());
                break;
            case Kind::Vehicle:
                gm->AddVehicleToInventory(item.ItemKey());
                break;
            case Kind::Consumable:
                // Both lookups are used without a null test, since IsGrantable has just found this
                // key in the catalogue.
                gm->m_playerProfile->AddConsumables(
                    Global::Warehouse()
                        ->m_consumableDataManager.GetConsumableForKey(item.ItemKey())
                        ->MyType(),
                    item.ItemCount());
                break;
            case Kind::Currency:
                gm->AddCurrencyItem(GetCurrencyItem(item.ItemKey(), item.ItemCount()));
                break;
            default:
                break;
        }
    }
    engine::Debug::Log("inbox: claimed '" + container->m_rewardMessage + "'");
    // Saved before the service's flag (which DeleteReward sets), so a claim is never marked collected without
    // its grant.
    if (gm && gm->m_playerProfile) gm->m_playerProfile->SavePlayerData();
    ClaimRewardPopup();
    DeleteReward(container);
}

// Takes nothing out of the list; the message stays visible and is only flagged at the service. A
// container without a service reward skips the flag but still has the badge checked.
void InboxScreenController::DeleteReward(const std::shared_ptr<RewardsContainer>& container) {
    if (container && container->m_reward) container->m_reward->SetIsRewardCollected(true);
    // Asked after the flag is set, so the message just collected can already be taken into
    // account. The badge goes only at a count of 0.
    if (KVPlugins::InboxSystem::Inbox::GetNewRewardCount() < 1)
        if (auto* gm = GlobalManager::Get(); gm && gm->m_notificationManager)
            gm->m_notificationManager->RemoveFromOfferList(NotificationManager::Inbox, "");
}

// The cast yields null both when no popup was opened and when it is of another type; in either
// case no texts are written and the claim itself is unaffected.
void InboxScreenController::ClaimRewardPopup() {
    auto* p = Popups();
    if (!p) return;
    if (auto* done = dynamic_cast<DoneButtonPopup*>(
            p->ActivatePopup(PopupNames::DoneScreenPopUp, nullptr, SlideFrom::RIGHTSIDE)))
        done->SetUpTitleBody(LocalizationManager::GetTranslation("key_inbox_claimedpopup_head"),
                             LocalizationManager::GetTranslation("key_inbox_claimedpopup_body"));
}

// Ignores a message that carries no items, which ClaimReward would otherwise mark as claimed.
void InboxScreenController::OnClickClaimButton(const std::shared_ptr<RewardsContainer>& container) {
    if (container && !container->m_rewardItemList.empty()) ClaimReward(container);
}

void InboxScreenController::OnClickDoneButton() {
    CloseInboxTop();
}

void InboxScreenController::CloseInboxClosedPopup() {
    // Index 2 reports "Done". OnClickDoneButton closes the popup without sending this event.
    SendKVAInboxMenuEvent(2);
    CloseInboxTop();
}

void InboxScreenController::ResetRewardsUI() {
    GetInbox();
    SetupInboxRewards();
}

// Compares addresses, not contents, so two messages with the same text keep separate positions. A
// container from an earlier list is not found after a refresh has replaced the list, and gives -1.
int InboxScreenController::IndexOf(const RewardsContainer* container) const {
    if (!m_inboxSystemMgr || !m_inboxSystemMgr->m_rewardsContainerList) return -1;
    const auto& list = *m_inboxSystemMgr->m_rewardsContainerList;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == container) return static_cast<int>(i);
    return -1;
}

// Activates the detail popup first and then finds it by its instance name, so the two steps cannot
// be swapped. The screen receives the container and this controller before Fill writes the texts.
void InboxScreenController::PopulateRewardOpenScreen(const std::shared_ptr<RewardsContainer>& container) {
    auto* p = Popups();
    if (!p || !container) return;
    p->ActivatePopup(PopupNames::INBOX_OPEN_POPUP, nullptr, SlideFrom::RIGHTSIDE);
    auto* go = engine::GameObject::Find("InboxOpenPopup(Clone)");
    auto* screen = go ? go->GetComponent<RewardOpenScreenState>() : nullptr;
    if (!screen) return;
    go->SetActive(true);
    screen->m_rewardContainer = container;
    screen->m_screenController = this;
    Fill(screen, container, false);
}

// Reuses the open popup for another message. Fill hides what a message does not need, and it does
// not show the claim button again after a plain message, so everything it may have hidden is made
// visible first. After a two-item message, for instance, the first icon is hidden and a single
// item would need it back.
void InboxScreenController::RefreshRewardOpenScreen(const std::shared_ptr<RewardsContainer>& container) {
    auto* go = engine::GameObject::Find("InboxOpenPopup(Clone)");
    auto* screen = go ? go->GetComponent<RewardOpenScreenState>() : nullptr;
    if (!screen || !container) return;
    for (auto* slot : {screen->m_itemIcon1.get(), screen->m_itemIcon2.get(), screen->m_itemIcon3.get()})
        Show(slot, true);
    if (screen->m_icon1Count) Show(screen->m_icon1Count->gameObject(), true);
    for (auto* b :
         {screen->m_claimButton.get(), screen->m_prevMessageButton.get(), screen->m_nextMessageButton.get()})
        if (b) Show(b->gameObject(), true);
    for (auto* t : {screen->m_itemName.get(), screen->m_itemThreat.get()})
        if (t) Show(t->gameObject(), true);
    screen->m_rewardContainer = container;
    Fill(screen, container, true);
}

// Writes one message into the detail popup, for a first opening as well as for paging. With
// refresh set, the claim button is also put back into its active look, because the popup may still
// carry the state of the message shown before.
void InboxScreenController::Fill(RewardOpenScreenState* screen,
                                 const std::shared_ptr<RewardsContainer>& container, bool refresh) {
    const int index = IndexOf(container.get());
    const int count = m_inboxSystemMgr && m_inboxSystemMgr->m_rewardsContainerList
                          ? static_cast<int>(m_inboxSystemMgr->m_rewardsContainerList->size())
                          : 0;
    // Positions count from 1. The third of five messages has index 2 and reads "3/" and "5", with
    // both arrows shown; the fifth has index 4, and since 5 is not below 5 the next arrow is
    // hidden.
    Write(screen->m_messageCount.get(), std::to_string(index + 1) + "/");
    Write(screen->m_totMessageCount.get(), std::to_string(count));
    if (screen->m_prevMessageButton) Show(screen->m_prevMessageButton->gameObject(), index > 0);
    if (screen->m_nextMessageButton) Show(screen->m_nextMessageButton->gameObject(), index + 1 < count);
    auto* claim = screen->m_claimButton.get();
    auto* claimLabel = claim ? claim->GetComponentInChildren<engine::Text>() : nullptr;
    if (claim && container->m_isClaimed) {
        // A claimed message keeps its button, but with the animation paused, the label grey and
        // clicks disabled.
        if (screen->m_openCTA) screen->m_openCTA->Pause();
        if (claimLabel) claimLabel->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
        claim->SetInteractable(false);
    } else if (claim && refresh) {
        // Undoes the claimed look left by the previous message. A first opening skips this and
        // keeps the button as the popup brings it.
        if (screen->m_openCTA) screen->m_openCTA->Play();
        if (claimLabel) claimLabel->color = ColorManager::OrangeColor();
        claim->SetInteractable(true);
    }
    Write(screen->m_sender.get(), container->m_Sender);
    Write(screen->m_sentTime.get(), Today());
    Write(screen->m_itemDescription.get(), container->m_rewardDescription);
    Write(screen->m_rewardName.get(), container->m_rewardMessage);
    // A plain message ends here: it has nothing to claim, and the item slots below are not
    // touched.
    if (container->IsPlainMessage()) {
        if (claim) Show(claim->gameObject(), false);
        return;
    }
    if (claimLabel) claimLabel->SetText(refresh ? "Claim" : LocalizationManager::GetTranslation("key_claim"));
    const auto& items = container->m_rewardItemList;
    // Fills one icon slot from an item. The text is written even when withText is false, but it is
    // then hidden because name and power stand in fields of their own.
    auto slot = [&](engine::GameObject* s, const RewardItem& item, bool withText) {
        if (!s) return;
        Show(s, true);
        if (auto* image = s->GetComponentInChildren<engine::Image>()) image->sprite = SetItemImages(item);
        if (auto* text = s->GetComponentInChildren<engine::Text>()) {
            Show(text->gameObject(), withText);
            text->SetText(SetThreatAndCount(item));
        }
    };
    auto hideSingle = [&] {
        for (auto* t : {screen->m_itemName.get(), screen->m_itemThreat.get()})
            if (t) Show(t->gameObject(), false);
    };
    // The layout depends on the number of items. Two items take the second and third icon and hide
    // the first; three items fill the icons in the order 2, 1, 3. Both hide the name and power
    // fields, which have room for one item only.
    if (items.size() == 2) {
        Show(screen->m_itemIcon1.get(), false);
        hideSingle();
        slot(screen->m_itemIcon2.get(), items[0], true);
        slot(screen->m_itemIcon3.get(), items[1], true);
    } else if (items.size() == 3) {
        hideSingle();
        slot(screen->m_itemIcon2.get(), items[0], true);
        slot(screen->m_itemIcon1.get(), items[1], true);
        slot(screen->m_itemIcon3.get(), items[2], true);
    } else if (!items.empty()) {
        // Takes any other count above 0 and shows the first item in the first icon.
        Show(screen->m_itemIcon2.get(), false);
        Show(screen->m_itemIcon3.get(), false);
        const auto& item = items.front();
        // Weapons and vehicles show name and power beside the icon, without a count. Other kinds
        // have their count in the slot itself, so the two fields are hidden.
        if (item.ItemType() == Kind::Weapon || item.ItemType() == Kind::Vehicle) {
            slot(screen->m_itemIcon1.get(), item, false);
            Write(screen->m_itemName.get(), SetThreatAndCount(item));
            Write(screen->m_itemThreat.get(), SetThreatOnly(item));
        } else {
            hideSingle();
            slot(screen->m_itemIcon1.get(), item, true);
        }
    }
}

// An index above 0 proves that the manager and its list exist, because IndexOf gives -1 without
// them; the list can therefore be used without another test. On the first message nothing happens.
void InboxScreenController::OpenPrevMessage(const std::shared_ptr<RewardsContainer>& container) {
    const int i = IndexOf(container.get());
    if (i > 0)
        RefreshRewardOpenScreen((*m_inboxSystemMgr->m_rewardsContainerList)[static_cast<std::size_t>(i - 1)]);
}

// Does nothing on the last message: in a list of three, index 2 gives 3, which is not below 3. An
// index of -1 is shut out separately, as -1 + 1 would pass the size test.
void InboxScreenController::OpenNextMessage(const std::shared_ptr<RewardsContainer>& container) {
    const int i = IndexOf(container.get());
    if (i >= 0 && i + 1 < static_cast<int>(m_inboxSystemMgr->m_rewardsContainerList->size()))
        RefreshRewardOpenScreen((*m_inboxSystemMgr->m_rewardsContainerList)[static_cast<std::size_t>(i + 1)]);
}

// Builds the resource path from the catalogue's icon name, not from the item's key. A weapon with
// the icon name "Gun" loads "UIIcons/WeaponsIconSideways/Gun_Sideways". Weapons and vehicles
// missing from the catalogue give null.
engine::Sprite* InboxScreenController::SetItemImages(const RewardItem& item) const {
    auto* catalogue = Global::Warehouse();
    const auto& key = item.ItemKey();
    auto load = [](const std::string& path) { return engine::Resources::Load<engine::Sprite>(path); };
    auto consumable = [&]() -> engine::Sprite* {
        auto c = catalogue ? catalogue->m_consumableDataManager.GetConsumableForKey(key) : nullptr;
        // Without a catalogue entry the key itself serves as the icon name. The name is put in
        // lower case either way, so "Flare" looks for "UIIcons/ConsumableIcon/flare".
        return load("UIIcons/ConsumableIcon/" + TextHelpers::ToLower(c ? c->IconName() : key));
    };
    switch (item.ItemType()) {
        case Kind::Weapon: {
            auto w = catalogue ? catalogue->m_weaponDataManager.GetWeaponForKey(key) : nullptr;
            return w ? load("UIIcons/WeaponsIconSideways/" + w->IconName() + "_Sideways") : nullptr;
        }
        case Kind::Vehicle: {
            auto v = catalogue ? catalogue->m_vehicleDataManager.GetVehicleForKey(key) : nullptr;
            return v ? load("UIIcons/VehiclesIcon/" + v->IconName()) : nullptr;
        }
        case Kind::Consumable:
            return consumable();
        case Kind::Currency: {
            auto* ui = engine::FindObjectOfType<UIManager>();
            if (!ui) return nullptr;
            // The keys are compared exactly, in capitals; "premium" would give no icon.
            if (key == "PREMIUM") return ui->GetCurrencyIcon(eCurrencyType::PREMIUM);
            if (key == "INTEL") return ui->GetCurrencyIcon(eCurrencyType::INTEL);
            if (key == "GRIND") return ui->GetCurrencyIcon(eCurrencyType::GRIND);
            return nullptr;
        }
        default:
            engine::Debug::LogError("Invalid Item Found : " + key);
            return consumable();
    }
}

// Returns the translated name for weapons and vehicles, and the count as text for consumables and
// currencies. A weapon or vehicle missing from the catalogue shows its raw key, so the slot still
// tells what the item is.
std::string InboxScreenController::SetThreatAndCount(const RewardItem& item) const {
    auto* catalogue = Global::Warehouse();
    switch (item.ItemType()) {
        case Kind::Weapon: {
            auto w = catalogue ? catalogue->m_weaponDataManager.GetWeaponForKey(item.ItemKey()) : nullptr;
            return w ? LocalizationManager::GetTranslation(w->Name()) : item.ItemKey();
        }
        case Kind::Vehicle: {
            auto v = catalogue ? catalogue->m_vehicleDataManager.GetVehicleForKey(item.ItemKey()) : nullptr;
            return v ? LocalizationManager::GetTranslation(v->Name()) : item.ItemKey();
        }
        case Kind::Consumable:
        case Kind::Currency:
            return std::to_string(item.ItemCount());
        default:
            engine::Debug::LogError("Invalid Item Found : " + item.ItemKey());
            return "No count found";
    }
}

// Gives the power line of a single weapon or vehicle. If "key_power" translates to "Power", a
// weapon rated 40 with a total of 55 reads "Power: 40/55", the total in its own colour through
// rich text. A vehicle has just the one number, and a missing catalogue entry gives an empty text.
std::string InboxScreenController::SetThreatOnly(const RewardItem& item) const {
    auto* catalogue = Global::Warehouse();
    const std::string power = LocalizationManager::GetTranslation("key_power") + ": ";
    switch (item.ItemType()) {
        case Kind::Weapon: {
            auto w = catalogue ? catalogue->m_weaponDataManager.GetWeaponForKey(item.ItemKey()) : nullptr;
            if (!w) return {};
            return power + std::to_string(w->ThreatRating()) + "/<color=#F36946FF>" +
                   std::to_string(w->GetTotalThreatRatingForWeapon()) + "</color>";
        }
        case Kind::Vehicle: {
            auto v = catalogue ? catalogue->m_vehicleDataManager.GetVehicleForKey(item.ItemKey()) : nullptr;
            return v ? power + std::to_string(v->ThreatRating()) : std::string();
        }
        case Kind::Consumable:
        case Kind::Currency:
            return std::to_string(item.ItemCount());
        default:
            engine::Debug::LogError("Invalid Item Found : " + item.ItemKey());
            return "No count found";
    }
}

// IsGrantable and ClaimReward both get their currency from here, so the item that was checked and
// the one that is granted are built the same way.
CurrencyItem InboxScreenController::GetCurrencyItem(const std::string& key, int count) {
    auto item = UIManager::GetCurrencyItem(key, count);
    return item;
}

void InboxScreenController::SendKVAInboxMenuEvent(int a_index) {
    static const char* words[] = {"Open", "Claim", "Done"};
    KVAEvent e;
    e.EventName = "Inbox_Menu";
    // The index is clamped into the table: -1 sends "Open" and 7 sends "Done", so no value reads
    // outside the three words.
    e.Param_0 = words[std::clamp(a_index, 0, 2)];
    FillProfile(e);
    e.SendEvent();
}

void InboxScreenController::SendKVAMessageMenuEvent(int a_index, const RewardsContainer& container) {
    static const char* words[] = {"Delete", "Claim", "Done"};
    KVAEvent e;
    e.EventName = "Message_Menu";
    // The kind of the last item decides. The test for an empty list must come first, since back()
    // on an empty vector is undefined; an empty list counts as "Reward".
    const bool message =
        !container.m_rewardItemList.empty() && container.m_rewardItemList.back().ItemType() == Kind::Message;
    e.Param_0 = message ? "Message" : "Reward";
    e.Param_1 = words[std::clamp(a_index, 0, 2)];
    FillProfile(e);
    e.SendEvent();
}

void InboxScreenController::SendKVARewardClaimEvent(const RewardItem& item) {
    KVAEvent e;
    e.EventName = "Inbox_Reward_Claim";
    e.Param_0 = KindName(item.ItemType());
    e.Param_1 = item.ItemKey();
    e.Param_2 = std::to_string(item.ItemCount());
    FillProfile(e);
    if (item.ItemType() == Kind::Currency) {
        e.Param_10 = "Source";
        auto* gm = GlobalManager::Get();
        auto wallet = gm && gm->m_playerProfile ? gm->m_playerProfile->Wallet() : nullptr;
        // Looks for the currency whose name equals the item's key and adds its amount and current
        // balance. With another key, or without a wallet, the event goes out without these three
        // fields.
        for (auto type : {eCurrencyType::PREMIUM, eCurrencyType::INTEL, eCurrencyType::GRIND}) {
            // Only the three names in capitals are currencies here.
            if (!wallet || item.ItemKey() != CurrencyName(type)) continue;
            e.currencyID = CurrencyByType::AnalyticsId(type);
            e.currencyAmount = std::to_string(item.ItemCount());
            e.accountBalance = std::to_string(CurrencyByType::Balance(*wallet, type));
        }
    }
    e.SendEvent();
}
