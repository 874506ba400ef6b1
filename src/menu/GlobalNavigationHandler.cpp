/*
 * Handles the buttons of the navigation popup. Home and map go straight through GoTo, the store
 * runs as a routine behind a loading indicator, and settings, news and profile open further
 * popups. Screen changes go to the BaseUIController found on the canvas in Start, and the menu
 * buttons report themselves through SendKVA. Sharing is separate: it downloads a picture while its
 * button is disabled.
 */
#include "menu/GlobalNavigationHandler.h"

#include "audio/AudioController.h"
#include "core/foundations/LoadingManager.h"
#include "core/foundations/LocalizationManager.h"
#include "core/state/GlobalManager.h"
#include "engagement/KVAEvent.h"
#include "engine/ui/Button.h"
#include "menu/BaseUIController.h"
#include "menu/MenuScreenNames.h"
#include "menu/PopupController.h"
#include "menu/PopupNames.h"
#include "missions/TutorialManager.h"
#include "plugins/foundation/Util.h"
#include "plugins/services/NetworkUtil.h"

ENGINE_COMPONENT(GlobalNavigationHandler) {
    type.Base<PopUp>();
    type.Method("OnStoreButton", &GlobalNavigationHandler::OnStoreButton);
    type.Method("OnHomeButton", &GlobalNavigationHandler::OnHomeButton);
    type.Method("OnMapButton", &GlobalNavigationHandler::OnMapButton);
    type.Method("OnSettingsButton", &GlobalNavigationHandler::OnSettingsButton);
    type.Method("OnNewsButton", &GlobalNavigationHandler::OnNewsButton);
    type.Method("OnProfileButton", &GlobalNavigationHandler::OnProfileButton);
    type.Method("OnShareButton", &GlobalNavigationHandler::OnShareButton);
    type.Method("LoadImage", &GlobalNavigationHandler::LoadImage);
    type.Field("m_shareImageUrl", &GlobalNavigationHandler::m_shareImageUrl);
}

namespace {
void Click() {
    if (auto* audio = AudioController::Instance()) audio->PlayUISound("button_click", false);
}
void CloseTop() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}
}  // namespace

// If no object is tagged "Canvas", m_ParentManager stays empty: home and map then still send their
// event and close the popup, but no screen changes.
void GlobalNavigationHandler::Start() {
    if (auto* canvas = engine::GameObject::FindWithTag("Canvas"))
        m_ParentManager = canvas->GetComponent<BaseUIController>();
}

void GlobalNavigationHandler::OnStoreButton() {
    Click();
    StartCoroutine(EnterScreenHanger());
}

engine::Routine GlobalNavigationHandler::EnterScreenHanger() {
    // This pointer is held across frames, so LoadingManager::Get() is tested again after the waits
    // before it is used. With no loading manager the routine skips the indicator and goes on after
    // a single frame.
    auto* loading = LoadingManager::Get();
    if (loading && m_ParentManager)
        loading->ShowIndicator(m_ParentManager->transform(), engine::Vector3::zero(), false);
    while (loading && LoadingManager::Get() && !loading->m_WaitOver) co_await engine::NextFrame{};
    // Only the store route rewinds the tutorial; home and map go through GoTo, which does not. It
    // happens before the screen switch, so the hangar opens with the tutorial state already
    // adjusted.
    CheckForTutorialStates();
    SendKVA("Store");
    CloseTop();
    if (loading && LoadingManager::Get())
        co_await loading->WaitForFinalDelay();
    else
        co_await engine::NextFrame{};
    if (m_ParentManager) m_ParentManager->SwitchState(MenuScreenNames::HANGARSCREEN, true, true, true);
    // Nothing is awaited between hiding this object and removing the indicator, so both happen in
    // the same step.
    TogglePanel(false);
    if (auto* l = LoadingManager::Get()) l->HideIndicator();
}

void GlobalNavigationHandler::GoTo(const char* screen, const char* analytics) {
    Click();
    SendKVA(analytics);
    CloseTop();
    // The last argument resets the whole screen tree, so the map button leaves [initial, map] and
    // the back key returns to the initial screen whatever was open before.
    if (m_ParentManager) m_ParentManager->SwitchState(screen, true, true, true);
}

void GlobalNavigationHandler::OnHomeButton() {
    GoTo(MenuScreenNames::HOMESCREEN, "Home");
}

void GlobalNavigationHandler::OnMapButton() {
    GoTo(MenuScreenNames::MAPSCREEN, "Campaign");
}

// Unlike GoTo, this neither closes the top popup nor switches screens itself; news and profile
// follow the same pattern.
void GlobalNavigationHandler::OnSettingsButton() {
    Click();
    SendKVA("Settings");
    if (auto* popups = PopupController::Instance())
        popups->ActivatePopup(PopupNames::SETTINGS_POPUP, nullptr, SlideFrom::RIGHTSIDE);
}

void GlobalNavigationHandler::OnNewsButton() {
    Click();
    SendKVA("News");
    if (auto* popups = PopupController::Instance())
        popups->ActivatePopup(PopupNames::NEWSFEED_POPUP, nullptr, SlideFrom::RIGHTSIDE);
}

void GlobalNavigationHandler::OnProfileButton() {
    Click();
    SendKVA("Profile");
    if (auto* popups = PopupController::Instance())
        popups->ActivatePopup(PopupNames::PlayerProfileScreenPopUp, nullptr, SlideFrom::RIGHTSIDE);
}

void GlobalNavigationHandler::TogglePanel(bool on) {
    gameObject()->SetActive(on);
}

void GlobalNavigationHandler::SendKVA(const std::string& param0) {
    KVAEvent e;
    e.EventName = "Global_Menu";
    e.Param_0 = param0;
    // Without a loaded profile the event is still sent, carrying just its name and Param_0.
    if (auto* gm = GlobalManager::Get(); gm && gm->m_playerProfile) {
        const auto& p = *gm->m_playerProfile;
        e.Param_5 = p.LastPlayedMission();
        e.Param_6 = p.LastMissionResult();
        e.Param_7 = p.LastPlayedBoss();
        e.Param_8 = p.LastPlayedWinMission();
    }
    e.SendEvent();
}

void GlobalNavigationHandler::OnShareButton() {
    Click();
    // Started by name, which relies on the "LoadImage" method registration above. LoadImage turns
    // the button back on, so the two must look for the same object name.
    StartCoroutine("LoadImage");
    if (auto* share = engine::GameObject::Find("BtnShare"))
        if (auto* button = share->GetComponent<engine::Button>()) button->SetInteractable(false);
}

engine::Routine GlobalNavigationHandler::LoadImage() {
    std::optional<KVPlugins::Utilities::Bytes> bytes;
    std::string error;
    bool done = false;
    // The callback writes to this routine's locals by reference and copies the body, because the
    // reply is examined only after the request has been awaited. An unsuccessful header without
    // its own error text becomes, for example, "status 404".
    KVPlugins::NetworkUtil::BytesCallback onReply =
        [&](const std::optional<KVPlugins::Utilities::Bytes>& body, KVPlugins::ResponseHeader header) {
            bytes = body;
            if (!header.IsSuccess())
                error = header.error.value_or("status " + std::to_string(header.StatusCode()));
            done = true;
        };
    co_await KVPlugins::NetworkUtil::WebRequest(m_shareImageUrl, "", 0, onReply, "",
                                                KVPlugins::HTTPMethod::GET);
    // Three failures meet here: the callback never ran, it brought no body, or it reported an
    // error. The first two are logged as "no reply" unless an error text exists.
    if (!done || !bytes || !error.empty()) {
        engine::Debug::LogError("### Social Share Error downloading image: " +
                                (error.empty() ? "no reply" : error));
    } else {
        mImage = KVPlugins::Utilities::Util::GetTexture(bytes, false, false);
        // A picture that cannot be decoded leaves imagebytes empty, so bytes from an earlier share
        // are not kept beside a null mImage.
        imagebytes = mImage ? mImage->EncodeToPNG() : std::vector<std::uint8_t>{};
        (void)LocalizationManager::GetTranslation("key_share_text");
        (void)LocalizationManager::GetTranslation("key_share_subject");
    }
    // Reached after success and failure alike, so a failed download does not leave the button
    // disabled. The button is looked up again because the scene may have changed during the waits.
    co_await engine::WaitForSeconds(1.0f);
    if (auto* share = engine::GameObject::Find("BtnShare")) {
        BtnShare = share;
        if (auto* button = share->GetComponent<engine::Button>()) button->SetInteractable(true);
    }
}

void GlobalNavigationHandler::CheckForTutorialStates() {
    auto* tutorial = TutorialManager::Get();
    if (!tutorial) return;
    auto* gm = GlobalManager::Get();
    auto data = gm && gm->m_playerProfile ? gm->m_playerProfile->PlayerData() : nullptr;
    // A missing profile reads as not visited for both flags.
    const bool pvpVisited = data && data->m_isPvpFtueVisited;
    const bool baseVisited = data && data->m_isBaseVisited;
    const int state = static_cast<int>(tutorial->CurrentState());
    auto go = [&](int to) { tutorial->GoToState(static_cast<TutorialManager::TutorialState>(to), true); };
    // With neither flag set, states 602 and 705 both go to 600, 611 steps back to 610, and 605 is
    // left as it is.
    if (!pvpVisited && state >= 601 && state <= 604)
        go(600);
    else if (baseVisited)
        go(600);
    else if (state > 699 && state <= 708)
        go(600);
    else if (state == 611)
        go(610);
}
