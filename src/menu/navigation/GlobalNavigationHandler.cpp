/*
 * Runs the navigation popup: it shows the player's name, level, rank and XP, switches the main
 * menu's screens, opens other popups and prepares an image for sharing. Start finds the screen
 * controller on the object tagged Canvas, and the jumps skip only the switch itself when there is
 * none. Home, map and base share the fixed sequence in Jump, while the hangar runs similar steps
 * in a coroutine that first waits for the loading indicator. Analytics events go through SendKVA,
 * which refills one shared record, and player data is fetched again at each use.
 */
#include "menu/navigation/GlobalNavigationHandler.h"

#include "audio/AudioController.h"
#include "core/foundations/LocalizationManager.h"
#include "core/foundations/ScreenControls.h"
#include "core/persistence/PlayerData.h"
#include "core/persistence/PlayerProfile.h"
#include "core/state/GlobalManager.h"
#include "core/state/LoadingManager.h"
#include "core/state/WarehouseData.h"
#include "engine/ui/Button.h"
#include "menu/navigation/BaseUIController.h"
#include "menu/navigation/MenuScreenNames.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "menu/services/MenuAccount.h"
#include "menu/services/NotificationManager.h"
#include "missions/TutorialManager.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/NetworkUtil.h"

// The registered names must match the strings passed to Invoke("CloseCurrentPopup") and
// StartCoroutine("LoadImage"), so rename them together.
ENGINE_COMPONENT(GlobalNavigationHandler) {
    using G = GlobalNavigationHandler;
    type.Base<PopUp>();
    type.Field("m_baseUnlockedInfo", &G::m_baseUnlockedInfo);
    type.Field("m_baseLockedInfo", &G::m_baseLockedInfo);
    type.Field("m_defaultPlayerPic", &G::m_defaultPlayerPic);
    type.Field("m_PVPBaseContainer", &G::m_PVPBaseContainer);
    type.Field("m_imgplayerProfileimg", &G::m_imgplayerProfileimg);
    type.Field("m_imgPlayerXpProgression", &G::m_imgPlayerXpProgression);
    type.Field("m_txtPlayerName", &G::m_txtPlayerName);
    type.Field("m_txtPlayerLevelValue", &G::m_txtPlayerLevelValue);
    type.Field("m_txtPlayerRank", &G::m_txtPlayerRank);
    type.Field("m_txtHome", &G::m_txtHome);
    type.Field("m_txtCampaign", &G::m_txtCampaign);
    type.Field("m_txtBase", &G::m_txtBase);
    type.Field("m_txtStore", &G::m_txtStore);
    type.Field("m_txtInbox", &G::m_txtInbox);
    type.Field("m_imgHomebadge", &G::m_imgHomebadge);
    type.Field("m_imgCampaignbadge", &G::m_imgCampaignbadge);
    type.Field("m_imgBasebadge", &G::m_imgBasebadge);
    type.Field("m_imgStorebadge", &G::m_imgStorebadge);
    type.Field("m_imgInboxbadge", &G::m_imgInboxbadge);
    type.Field("m_shareImageUrl", &G::m_shareImageUrl);
    type.Method("GotoScreenHome", &G::GotoScreenHome);
    type.Method("GotoScreenMap", &G::GotoScreenMap);
    type.Method("GotoScreenPlayerBase", &G::GotoScreenPlayerBase);
    type.Method("GotoScreenHangar", &G::GotoScreenHangar);
    type.Method("GotoInboxScreen", &G::GotoInboxScreen);
    type.Method("MailPopupOpen", &G::MailPopupOpen);
    type.Method("SettingsPopupOpen", &G::SettingsPopupOpen);
    type.Method("InboxPopupOpen", &G::InboxPopupOpen);
    type.Method("RedeemPopupOpen", &G::RedeemPopupOpen);
    type.Method("PlayerProfilePopupOpen", &G::PlayerProfilePopupOpen);
    type.Method("NewsfeedPopupOpen", &G::NewsfeedPopupOpen);
    type.Method("ShareGameDetails", &G::ShareGameDetails);
    type.Method("ClosePop", &G::ClosePop);
    type.Method("CloseCurrentPopup", &G::CloseCurrentPopup);
    type.Method("ClosePopUpWithDelay", &G::ClosePopUpWithDelay);
    type.Method("TogglePanel", &G::TogglePanel);
    type.Method("GotoScreen", &G::GotoScreen);
    type.Method("LoadImage", &G::LoadImage);
}

namespace {
void CloseTop() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
using controls::Show;
using controls::Write;
// A non-null result also proves that the manager and its profile exist, which is why SetPopupInfo
// and SetXpBar use gm after testing only the data.
std::shared_ptr<PlayerData> Data() {
    auto* gm = GlobalManager::Get();
    return gm && gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr;
}
}  // namespace

// XP 150 in a level running from 100 to 300 gives 50 / 200 = 0.25. Equal bounds return 0 to avoid
// dividing by zero. The result is not clamped: XP outside the bounds gives less than 0 or more
// than 1.
float GlobalNavigationHandler::XpFill(int xp, int levelStartXp, int levelEndXp) {
    if (xp == 0 || levelEndXp == levelStartXp) return 0.0f;
    return static_cast<float>(xp - levelStartXp) / static_cast<float>(levelEndXp - levelStartXp);
}

void GlobalNavigationHandler::Start() {
    if (auto* canvas = engine::GameObject::FindWithTag("Canvas"))
        m_ParentManager = canvas->GetComponent<BaseUIController>();
    tmpKv = KVAEvent();
    SetPopupInfo();
}

// Refreshes the lock state and the base badge on activation; the texts and the XP bar are filled
// from Start instead. Missing player data counts as locked.
void GlobalNavigationHandler::OnEnable() {
    auto data = Data();
    const bool unlocked = data && data->m_level >= kBaseUnlockLevel;
    Show(m_baseLockedInfo.get(), !unlocked);
    Show(m_baseUnlockedInfo.get(), unlocked);
    auto* gm = GlobalManager::Get();
    const bool badge = gm && gm->m_notificationManager &&
                       gm->m_notificationManager->ShouldShowNotification(
                           NotificationManager::eNotificationPlaces::BASE_BUTTON);
    if (m_imgBasebadge) m_imgBasebadge->gameObject()->SetActive(badge);
    if (m_imgplayerProfileimg) m_imgplayerProfileimg->sprite = m_defaultPlayerPic;
    Show(m_PVPBaseContainer.get(), false);
}

void GlobalNavigationHandler::SetPopupInfo() {
    auto* gm = GlobalManager::Get();
    auto data = Data();
    if (!data) return;
    const std::string name = MenuAccount::DisplayName();
    // Filling the panel also writes the display name back into the profile, so this is not a
    // read-only step.
    gm->m_playerProfile->SetPlayerName(name);
    Write(m_txtPlayerName.get(), name);
    // Level 0 is shown as "1"; the stored level is not changed.
    Write(m_txtPlayerLevelValue.get(), data->m_level == 0 ? "1" : std::to_string(data->m_level));
    Write(m_txtPlayerRank.get(), data->m_rankName);
    SetXpBar();
    SetBtnsContainer();
}

void GlobalNavigationHandler::SetXpBar() {
    auto* gm = GlobalManager::Get();
    auto data = Data();
    if (!data || !m_imgPlayerXpProgression || !gm->m_dataWarehouse) return;
    const auto& levels = gm->m_dataWarehouse->m_playerDataManager;
    // The bar runs from the threshold of the level below to that of the current one: at level 5 it
    // spans GetXPForLevel(4) to GetXPForLevel(5).
    m_imgPlayerXpProgression->SetFillAmount(XpFill(data->m_xpAmount, levels.GetXPForLevel(data->m_level - 1),
                                                   levels.GetXPForLevel(data->m_level)));
}

// The base badge is left out because OnEnable sets it from the notification manager.
void GlobalNavigationHandler::SetBtnsContainer() {
    for (auto* badge : {m_imgHomebadge.get(), m_imgCampaignbadge.get(), m_imgStorebadge.get()})
        if (badge) badge->gameObject()->SetActive(false);
}

// With all three flags set the new screen replaces the old top instead of covering it: a stack of
// [home] becomes [map], so repeated jumps do not pile up screens for the back key. Child screens
// of the parent are hidden as well before the target is shown.
void GlobalNavigationHandler::Jump(const char* screen, const char* analytics) {
    CheckForTutorialStates();
    SendKVA(analytics);
    CloseTop();
    if (m_ParentManager) m_ParentManager->SwitchState(screen, true, true, true);
    TogglePanel(false);
    AudioController::PlayInterfaceSound("button_click");
}

void GlobalNavigationHandler::GotoScreenHome() {
    Jump(MenuScreenNames::HOMESCREEN, "Home");
}

void GlobalNavigationHandler::GotoScreenMap() {
    Jump(MenuScreenNames::MAPSCREEN, "Campaign");
}

void GlobalNavigationHandler::GotoScreenPlayerBase() {
    Jump(MenuScreenNames::PLAYERBASE, "Base");
}

void GlobalNavigationHandler::GotoScreenHangar() {
    AudioController::PlayInterfaceSound("button_click");
    StartCoroutine(EnterScreenHanger());
}

// The previous screen is hidden but stays stacked, so the back key returns to it, unlike after a
// Jump.
void GlobalNavigationHandler::GotoInboxScreen() {
    if (m_ParentManager) m_ParentManager->SwitchState(MenuScreenNames::INBOXMAINSCREEN, true, false, false);
}

void GlobalNavigationHandler::Open(const char* popup) {
    if (auto* popups = PopupController::Instance())
        popups->ActivatePopup(popup, nullptr, SlideFrom::RIGHTSIDE);
}

void GlobalNavigationHandler::MailPopupOpen() {
    Open(PopupNames::MAIL_POPUP);
}

void GlobalNavigationHandler::SettingsPopupOpen() {
    Open(PopupNames::SETTINGS_POPUP);
    SendKVA("Setting");
    AudioController::PlayInterfaceSound("button_click");
}

void GlobalNavigationHandler::InboxPopupOpen() {
    AudioController::PlayInterfaceSound("button_click");
    Open(PopupNames::INBOX_CLOSED_POPUP);
    SendKVA("Inbox");
}

void GlobalNavigationHandler::RedeemPopupOpen() {
    AudioController::PlayInterfaceSound("button_click");
    Open(PopupNames::REDEEM_POPUP);
    SendKVA("Redeem");
}

void GlobalNavigationHandler::PlayerProfilePopupOpen() {
    Open(PopupNames::PlayerProfileScreenPopUp);
    AudioController::PlayInterfaceSound("button_click");
    SendKVA("Player_Profile");
}

void GlobalNavigationHandler::NewsfeedPopupOpen() {
    Open(PopupNames::NEWSFEED_POPUP);
    SendKVA("Newsfeed");
}

void GlobalNavigationHandler::ClosePop(engine::GameObject* ob) {
    // The callback runs before the base class closes the popup, and it may be unset.
    if (OnBackKey) OnBackKey();
    PopUp::ClosePop(ob);
}

void GlobalNavigationHandler::CloseCurrentPopup() {
    CloseTop();
}

void GlobalNavigationHandler::ClosePopUpWithDelay(float delay) {
    AudioController::PlayInterfaceSound("transition_short");
    Invoke("CloseCurrentPopup", delay);
}

void GlobalNavigationHandler::TogglePanel(bool toggle) {
    gameObject()->SetActive(toggle);
}

void GlobalNavigationHandler::GotoScreen(int) {
    gameObject()->SetActive(false);
}

// The loading manager may disappear while the coroutine is suspended, so its existence is tested
// again before each later use of the pointer. Without a manager the wait is skipped and the steps
// go on after a single frame.
engine::Routine GlobalNavigationHandler::EnterScreenHanger() {
    auto* loading = LoadingManager::Get();
    if (loading && m_ParentManager)
        loading->ShowIndicator(m_ParentManager->transform(), engine::Vector3::zero(), false);
    while (loading && LoadingManager::Get() && !loading->m_WaitOver) co_await engine::NextFrame{};
    CheckForTutorialStates();
    SendKVA("Store");
    CloseTop();
    if (loading && LoadingManager::Get())
        co_await loading->WaitForFinalDelay();
    else
        co_await engine::NextFrame{};
    // The menu slides out before it is destroyed, so this runs while it still exists.
    if (m_ParentManager) m_ParentManager->SwitchState(MenuScreenNames::HANGARSCREEN, true, true, true);
    // Deactivating the panel comes after the last await, so hiding the indicator does not depend
    // on this coroutine being resumed on an inactive object.
    TogglePanel(false);
    if (auto* l = LoadingManager::Get()) l->HideIndicator();
}

// Only the event name and first parameter are rewritten on every call. Without a profile the event
// is still sent, with the last-played fields as the record already holds them.
void GlobalNavigationHandler::SendKVA(const std::string& param0) {
    tmpKv.EventName = "Global_Menu";
    tmpKv.Param_0 = param0;
    if (auto* gm = GlobalManager::Get(); gm && gm->m_playerProfile) {
        const auto& p = *gm->m_playerProfile;
        tmpKv.FillLastPlayed(p);
    }
    tmpKv.SendEvent();
}

void GlobalNavigationHandler::ShareGameDetails() {
    AudioController::PlayInterfaceSound("button_click");
    // The coroutine starts before the button is disabled, but it re-enables the button only after
    // its one-second wait, so the two cannot swap order.
    StartCoroutine("LoadImage");
    if (auto* share = engine::GameObject::Find("BtnShare"))
        if (auto* button = share->GetComponent<engine::Button>()) button->SetInteractable(false);
}

engine::Routine GlobalNavigationHandler::LoadImage() {
    if (m_shareImageUrl.empty()) {
        engine::Debug::Log("Social Share No URL found.");
    } else {
        std::optional<KVPlugins::Utilities::Bytes> bytes;
        std::string error;
        bool done = false;
        // The callback writes to this coroutine's locals by reference; they live in the coroutine
        // frame and so survive the suspension at the request below.
        KVPlugins::NetworkUtil::BytesCallback onReply =
            [&](const std::optional<KVPlugins::Utilities::Bytes>& body, KVPlugins::ResponseHeader header) {
                bytes = body;
                // A failed reply without an error text still leaves one: status 404 becomes
                // "status 404", and the non-empty string marks the failure later.
                if (!header.IsSuccess())
                    error = header.error.value_or("status " + std::to_string(header.StatusCode()));
                done = true;
            };
        co_await KVPlugins::NetworkUtil::WebRequest(m_shareImageUrl, "", 0, onReply, "",
                                                    KVPlugins::HTTPMethod::GET);
        // A body alone is not enough, since a failed request can carry one too. The message says
        // "no reply" when the callback never ran or when it reported success without a body.
        if (!done || !bytes || !error.empty()) {
            engine::Debug::LogError("### Social Share Error downloading image: " +
                                    (error.empty() ? "no reply" : error));
        } else {
            mImage = KVPlugins::Utilities::Util::GetTexture(bytes, false, false);
            // When no texture results, the bytes are emptied, so an image from an earlier share
            // does not linger.
            imagebytes = mImage ? mImage->EncodeToPNG() : std::vector<std::uint8_t>{};
            (void)LocalizationManager::GetTranslation("key_share_text");
            (void)LocalizationManager::GetTranslation("key_share_subject");
        }
    }
    // Each path gets here, including an empty URL and a failed download, so the share button is
    // always given back if it still exists. It is looked up again because it may have gone during
    // the waits.
    co_await engine::WaitForSeconds(1.0f);
    if (auto* share = engine::GameObject::Find("BtnShare")) {
        BtnShare = share;
        if (auto* button = share->GetComponent<engine::Button>()) button->SetInteractable(true);
    }
}

// Moves the tutorial on when the player leaves through the menu; the first matching branch wins.
// The range tests rely on the declaration order of TutorialState, so inserting or moving a state
// changes which ones they cover.
void GlobalNavigationHandler::CheckForTutorialStates() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    auto data = Data();
    // Without player data both flags are false, so the choice then rests on the tutorial state
    // alone.
    const bool pvpVisited = data && data->m_isPvpFtueVisited;
    const bool baseVisited = data && data->m_isBaseVisited;
    using T = TutorialManager;
    const auto state = tutorial->CurrentState();
    auto go = [&](T::TutorialState to) { tutorial->GoToState(to, true); };
    // A visited base ends the tutorial from whatever state it is in, so S6_TAP_ON_BASE can lead to
    // S6_REWARD_6 only while the base is still unvisited.
    if (!pvpVisited && state >= T::S6_LOADOUT_MSG && state <= T::S6_GO_TO_MISSION)
        go(T::PVE_ENDS);
    else if (baseVisited)
        go(T::PVE_ENDS);
    else if (state >= T::S7_GO_TO_BASE && state <= T::S7_HIDE_ECONOMY_MSG)
        go(T::PVE_ENDS);
    else if (state == T::S6_TAP_ON_BASE)
        go(T::S6_REWARD_6);
}
