/*
 * Shows the player's settings and applies changes to them. OnEnable fills each control from its
 * source: GameDataManager for most, the push plugin for notifications and the account layer for
 * the social link. The handlers then change that source and bring the control into line, and
 * OnDisable and OnDestroy save the game data. Sensitivity and quality are both stored as 1 to 3
 * and share Select, which draws a row of three toggles.
 */
#include "menu/settings/SettingsScreenPopup.h"

#include <cmath>
#include <cstdlib>

#include "audio/AudioController.h"
#include "core/state/GameDataManager.h"
#include "core/state/GlobalManager.h"
#include "engagement/deleteaccount/AccountInfo.h"
#include "engagement/deleteaccount/DataToSend.h"
#include "engagement/deleteaccount/DevData.h"
#include "engagement/social/FacebookController.h"
#include "engagement/social/SocialLoginNotificationPopUp.h"
#include "menu/navigation/PopupNames.h"
#include "menu/popups/PopupController.h"
#include "online/KV_AsyncMultiplayer.h"
#include "online/KV_Player.h"
#include "online/account/AsyncController.h"
#include "plugins/push/KVPushNotification.h"
#include "rendering/QualityCheck.h"
#include "rendering/ResolutionManager.h"

// Two registered names differ from their methods: "OnSensitivityValueChanged" and
// "OnQualitySettingsChanged" lead to the text versions, which convert the option and call the int
// methods of those names. Binding the int methods directly would not fit the text that the toggles
// pass.
ENGINE_COMPONENT(SettingsScreenPopup) {
    type.Base<PopUp>();
    type.Field("m_lowQuality", &SettingsScreenPopup::m_lowQuality);
    type.Field("m_mediumQuality", &SettingsScreenPopup::m_mediumQuality);
    type.Field("m_highQuality", &SettingsScreenPopup::m_highQuality);
    type.Field("m_resolutionSlider", &SettingsScreenPopup::m_resolutionSlider);
    type.Field("m_leftFireText", &SettingsScreenPopup::m_leftFireText);
    type.Field("m_rightFireText", &SettingsScreenPopup::m_rightFireText);
    type.Field("m_lowSensitivitytxt", &SettingsScreenPopup::m_lowSensitivitytxt);
    type.Field("m_medSensitivitytxt", &SettingsScreenPopup::m_medSensitivitytxt);
    type.Field("m_highSensitivitytxt", &SettingsScreenPopup::m_highSensitivitytxt);
    type.Field("m_lowQualitytxt", &SettingsScreenPopup::m_lowQualitytxt);
    type.Field("m_medQualitytxt", &SettingsScreenPopup::m_medQualitytxt);
    type.Field("m_highQualitytxt", &SettingsScreenPopup::m_highQualitytxt);
    type.Field("m_sensitivityOnColor", &SettingsScreenPopup::m_sensitivityOnColor);
    type.Field("m_sensitivityOffColor", &SettingsScreenPopup::m_sensitivityOffColor);
    type.Field("m_sensitivityTxtOnColor", &SettingsScreenPopup::m_sensitivityTxtOnColor);
    type.Field("m_sensitivityTxtOffColor", &SettingsScreenPopup::m_sensitivityTxtOffColor);
    type.Field("m_fireTxtOnColor", &SettingsScreenPopup::m_fireTxtOnColor);
    type.Field("m_lowSensitivity", &SettingsScreenPopup::m_lowSensitivity);
    type.Field("m_highSensitivity", &SettingsScreenPopup::m_highSensitivity);
    type.Field("m_medSensitivity", &SettingsScreenPopup::m_medSensitivity);
    type.Field("m_musicToggleScript", &SettingsScreenPopup::m_musicToggleScript);
    type.Field("m_fireToggleScript", &SettingsScreenPopup::m_fireToggleScript);
    type.Field("m_videoShareToggleScript", &SettingsScreenPopup::m_videoShareToggleScript);
    type.Field("m_sfxToggleScript", &SettingsScreenPopup::m_sfxToggleScript);
    type.Field("m_syncToggleScript", &SettingsScreenPopup::m_syncToggleScript);
    type.Field("m_notificationToggleScript", &SettingsScreenPopup::m_notificationToggleScript);
    type.Field("m_EditUserNameObj", &SettingsScreenPopup::m_EditUserNameObj);
    type.Field("objDeleteAccount", &SettingsScreenPopup::objDeleteAccount);
    type.Method("EventHelpButtonClick", &SettingsScreenPopup::EventHelpButtonClick);
    type.Method("HelpCancelClicked", &SettingsScreenPopup::HelpCancelClicked);
    type.Method("EventSupportButtonClick", &SettingsScreenPopup::EventSupportButtonClick);
    type.Method("EventCreditsButtonClick", &SettingsScreenPopup::EventCreditsButtonClick);
    type.Method("EventDoneButtonClick", &SettingsScreenPopup::EventDoneButtonClick);
    type.Method("EventMusicButtonToggle", &SettingsScreenPopup::EventMusicButtonToggle);
    type.Method("EventSFXButtonToggle", &SettingsScreenPopup::EventSFXButtonToggle);
    type.Method("EventVideoShareButtonToggle", &SettingsScreenPopup::EventVideoShareButtonToggle);
    type.Method("EventNotificationButtonToggle", &SettingsScreenPopup::EventNotificationButtonToggle);
    type.Method("EventSyncButtonToggle", &SettingsScreenPopup::EventSyncButtonToggle);
    type.Method("EventResetButtonClick", &SettingsScreenPopup::EventResetButtonClick);
    type.Method("ClaerResetGame", &SettingsScreenPopup::ClaerResetGame);
    type.Method("EventEditProfileButtonClick", &SettingsScreenPopup::EventEditProfileButtonClick);
    type.Method("OnDeleteAccountPressed", &SettingsScreenPopup::OnDeleteAccountPressed);
    // Toggles in content pass their option as text.
    type.Method("OnSensitivityValueChanged", &SettingsScreenPopup::OnSensitivityOption);
    type.Method("OnFireToggleValueChanged", &SettingsScreenPopup::OnFireToggleValueChanged);
    type.Method("OnQualitySettingsChanged", &SettingsScreenPopup::OnQualityOption);
    type.Method("OnResolutionChanged", &SettingsScreenPopup::OnResolutionChanged);
}

namespace {

void Open(const char* name) {
    if (auto* popups = PopupController::Instance())
        popups->ActivatePopup(name, nullptr, SlideFrom::RIGHTSIDE);
}

// Closes through the controller without naming a popup, so it serves both the help popup's cancel
// and this screen's done button.
void CloseSettingsTop() {
    if (auto* popups = PopupController::Instance()) popups->DeactivatePopup();
}

// A toggle has no colour of its own here; the colour goes to its target graphic, which may be
// missing.
void Paint(engine::Toggle* toggle, const engine::Color& c) {
    if (toggle && toggle->targetGraphic) toggle->targetGraphic->color = c;
}

void Paint(engine::Text* label, const engine::Color& c) {
    if (label) label->color = c;
}

// Changes only the look of a switch. Callers set isOn themselves, because the click handlers work
// from that flag. The fire-side switch does not come through here, as it passes false to
// SetUIForOff.
void ShowSwitch(ToggleOnOffButton* s, bool on) {
    if (!s) return;
    if (on)
        s->SetUIForOn();
    else
        s->SetUIForOff(true);
}

}  // namespace

// Null while the manager or its game data is missing, so each caller tests it. The pointer is
// borrowed and is fetched anew for each use instead of being kept.
GameDataManager* SettingsScreenPopup::Settings() {
    auto* gm = GlobalManager::Get();
    return gm ? gm->m_gameData.get() : nullptr;
}

// Runs each time the popup is shown, so changes made elsewhere in the meantime appear in the
// controls.
void SettingsScreenPopup::OnEnable() {
    const auto* layer = KV_AsyncMultiplayer::Instance();
    // A missing layer or player counts as a guest, and the name-edit object is shown to guests
    // only.
    const bool guest = !layer || !layer->CurrentPlayer() || layer->CurrentPlayer()->bIsGuest;
    if (m_EditUserNameObj) m_EditUserNameObj->SetActive(guest);
    CheckSoundMusicNotificationForToggle();
    CheckVideoShareForToggle();
    CheckPushNotificationForToggle();
    CheckISSyncedToToggle();
    CheckSensitivityForToggle();
    CheckLeftRightFireForToggle();
    CheckQualityForToggle();
    SetResolutionSlider();
    if (objDeleteAccount) objDeleteAccount->SetActive(KV::DeleteAccount::AccountInfo::IsEnabled());
    // The log gives the resolution in tenths, the unit of the slider: a scale of 0.8 is logged as
    // 8.
    if (auto* st = Settings())
        engine::Debug::Log(std::string("settings: music ") + (st->MusicEnabled() ? "on" : "off") +
                           ", sound " + (st->SfxEnabled() ? "on" : "off") + ", sensitivity " +
                           std::to_string(st->DragSensitivity()) + ", fire side " +
                           std::to_string(st->FireBtnPlacement()) + ", quality " +
                           std::to_string(st->QualitySetting()) + ", resolution " +
                           std::to_string(static_cast<int>(std::lround(st->ResolutionScale() * 10))));
}

// The handlers here change the settings without calling SaveData themselves; hiding the popup is
// what saves them.
void SettingsScreenPopup::OnDisable() {
    if (auto* s = Settings()) s->SaveData();
}

// Saves once more on destruction; the settings may already be gone by then, hence the test.
void SettingsScreenPopup::OnDestroy() {
    if (auto* s = Settings()) s->SaveData();
}

// The push plugin holds this state, not GameDataManager, so it is not part of SaveData.
void SettingsScreenPopup::CheckPushNotificationForToggle() {
    auto* s = m_notificationToggleScript.get();
    if (!s) return;
    const bool on = KVPlugins::KVPushNotification::IsPushNotificationEnabled();
    ShowSwitch(s, on);
    // EventNotificationButtonToggle flips this flag, so a stale value would make the first press
    // send the wrong state.
    s->isOn = on;
}

// Sets the switch from the actual account link. It also serves as the correction after the login
// popup closes, whatever the player did there.
void SettingsScreenPopup::CheckISSyncedToToggle() {
    auto* s = m_syncToggleScript.get();
    if (!s) return;
    const bool linked = AsyncController::Instance().IsUserFBVaild();
    ShowSwitch(s, linked);
    s->isOn = linked;
}

// The flag is flipped first, because both the redraw and the push plugin take the new state from
// it.
void SettingsScreenPopup::EventNotificationButtonToggle() {
    AudioController::PlayInterfaceSound("button_click");
    auto* s = m_notificationToggleScript.get();
    if (!s) return;
    s->isOn = !s->isOn;
    s->OnToggleValueChanged(true);
    KVPlugins::KVPushNotification::SetPushNotificationState(s->isOn);
}

// When the switch is on, a press logs the player out; when it is off, a press opens the login
// popup. In the second case the outcome is not known yet, so the switch shows on for the time
// being and is checked again when the popup closes.
void SettingsScreenPopup::EventSyncButtonToggle() {
    AudioController::PlayInterfaceSound("button_click");
    auto* s = m_syncToggleScript.get();
    if (!s) return;
    if (s->isOn) {
        // The game data is updated before the logout, while the account is still linked.
        AsyncController::Instance().UpdatePlayerGameData();
        FacebookController::Instance().Logout();
        s->isOn = false;
    } else {
        auto* popups = PopupController::Instance();
        auto* opened = popups ? popups->ActivatePopup(SocialLoginNotificationPopUp::TEMPLATE_NAME, nullptr,
                                                      SlideFrom::RIGHTSIDE)
                              : nullptr;
        if (auto* login = opened ? opened->GetComponent<SocialLoginNotificationPopUp>() : nullptr) {
            // The callback may run after this screen is gone, so it holds a Ref and tests it
            // instead of capturing this.
            engine::Ref<SettingsScreenPopup> self(this);
            login->closeCallback = [self] {
                if (auto* settings = self.get()) settings->CheckISSyncedToToggle();
            };
        }
        s->isOn = true;
    }
    s->OnToggleValueChanged(true);
}

void SettingsScreenPopup::EventResetButtonClick() {
    AudioController::PlayInterfaceSound("button_click");
    ClaerResetGame();
}

// Also registered under its own name, so content can trigger the reset without the click sound.
void SettingsScreenPopup::ClaerResetGame() {
    AsyncController::Instance().Clear_LocalServer_Data();
}

void SettingsScreenPopup::EventEditProfileButtonClick() {
    AudioController::PlayInterfaceSound("button_click");
    AsyncController::Instance().EditUserName();
}

// Collects the identities the player is signed in with and sends them as one deletion request. The
// game account and Facebook are checked separately, so the request can carry either or both.
// Nothing is sent while the feature is disabled.
void SettingsScreenPopup::OnDeleteAccountPressed() {
    AudioController::PlayInterfaceSound("button_click");
    using namespace KV::DeleteAccount;
    const auto* layer = KV_AsyncMultiplayer::Instance();
    const bool loggedIn = layer && layer->IsUserLoggedIn();
    engine::Debug::Log(std::string("SettingsScreenPopup >> OnDeleteAccountPressed =") +
                       (loggedIn ? "True" : "False"));
    if (!AccountInfo::IsEnabled()) return;
    auto request = std::make_shared<DataToSend>(DataToSend::Environment::Prod);
    // loggedIn can be true only if layer exists, so the layer needs no second test here; the
    // current player does.
    if (loggedIn && layer->CurrentPlayer())
        request->devData->AddUserManagementData(DevData::UserManagement::Kestrune,
                                                layer->CurrentPlayer()->userName);
    auto& fb = FacebookController::Instance();
    if (fb.IsUserLoggedIn()) {
        request->devData->Facebook = fb.m_UserID();
        request->devData->FacebookToken = fb.m_AccessToken;
    }
    AccountInfo::SendData(request);
}

// Sets the look and the flag of the music and sound switches from the stored settings, without
// starting or stopping any audio.
void SettingsScreenPopup::CheckSoundMusicNotificationForToggle() {
    auto* s = Settings();
    if (!s) return;
    ShowSwitch(m_musicToggleScript.get(), s->MusicEnabled());
    if (m_musicToggleScript) m_musicToggleScript->isOn = s->MusicEnabled();
    ShowSwitch(m_sfxToggleScript.get(), s->SfxEnabled());
    if (m_sfxToggleScript) m_sfxToggleScript->isOn = s->SfxEnabled();
}

void SettingsScreenPopup::CheckVideoShareForToggle() {
    auto* s = Settings();
    if (!s) return;
    ShowSwitch(m_videoShareToggleScript.get(), s->VideoShare());
    if (m_videoShareToggleScript) m_videoShareToggleScript->isOn = s->VideoShare();
}

// Draws a row of three toggles with the chosen one highlighted. The choice counts from 1 while the
// arrays count from 0: with chosen 2, index 1 gets the on colours and the other two the off
// colours. A value outside 1 to 3 paints all three as off. The sensitivity colours are used for
// the quality row as well.
void SettingsScreenPopup::Select(engine::Toggle* const (&toggles)[3], engine::Text* const (&labels)[3],
                                 int chosen) {
    for (int i = 0; i < 3; ++i) {
        const bool on = i + 1 == chosen;
        Paint(toggles[i], on ? m_sensitivityOnColor : m_sensitivityOffColor);
        Paint(labels[i], on ? m_sensitivityTxtOnColor : m_sensitivityTxtOffColor);
        // Only the chosen toggle is switched on; the others are repainted, but their state is not
        // touched here.
        if (on) SetToggleOnOff(toggles[i], true);
    }
}

// The order low, medium, high has to match the stored values 1, 2 and 3, here and in
// OnSensitivityValueChanged.
void SettingsScreenPopup::CheckSensitivityForToggle() {
    auto* s = Settings();
    if (!s) return;
    Select({m_lowSensitivity.get(), m_medSensitivity.get(), m_highSensitivity.get()},
           {m_lowSensitivitytxt.get(), m_medSensitivitytxt.get(), m_highSensitivitytxt.get()},
           s->DragSensitivity());
}

// Placement 1 is shown as on and 2 as off. Any other stored value leaves the switch as it was.
void SettingsScreenPopup::CheckLeftRightFireForToggle() {
    auto* s = Settings();
    if (!s || !m_fireToggleScript) return;
    if (s->FireBtnPlacement() == 1) {
        m_fireToggleScript->isOn = true;
        m_fireToggleScript->SetUIForOn();
    } else if (s->FireBtnPlacement() == 2) {
        m_fireToggleScript->isOn = false;
        m_fireToggleScript->SetUIForOff(false);
    }
}

// Same layout rule as for sensitivity: the position in the row, counted from 1, is the stored
// quality value.
void SettingsScreenPopup::CheckQualityForToggle() {
    auto* s = Settings();
    if (!s) return;
    Select({m_lowQuality.get(), m_mediumQuality.get(), m_highQuality.get()},
           {m_lowQualitytxt.get(), m_medQualitytxt.get(), m_highQualitytxt.get()}, s->QualitySetting());
}

// The slider works in tenths, so a scale of 0.8 puts it at 8. Setting it without notification
// keeps this from being taken for a change by the player.
void SettingsScreenPopup::SetResolutionSlider() {
    auto* s = Settings();
    if (s && m_resolutionSlider) m_resolutionSlider->SetValueWithoutNotify(s->ResolutionScale() * 10.0f);
}

void SettingsScreenPopup::EventHelpButtonClick() {
    AudioController::PlayInterfaceSound("popup");
    Open(PopupNames::HelpPopUp);
}

void SettingsScreenPopup::HelpCancelClicked() {
    AudioController::PlayInterfaceSound("button_click");
    CloseSettingsTop();
}

void SettingsScreenPopup::EventSupportButtonClick() {
    AudioController::PlayInterfaceSound("button_click");
    Open(PopupNames::SupportScreenPopUp);
}

void SettingsScreenPopup::EventCreditsButtonClick() {
    AudioController::PlayInterfaceSound("button_click");
    Open(PopupNames::CreditsScreenPopUp);
}

void SettingsScreenPopup::EventDoneButtonClick() {
    AudioController::PlayInterfaceSound("button_click");
    CloseSettingsTop();
}

// Flips the stored setting through GlobalManager, reads the result back and makes both the audio
// and the switch follow it. The redraw comes last, once isOn holds the new state.
void SettingsScreenPopup::EventMusicButtonToggle() {
    AudioController::PlayInterfaceSound("button_click");
    auto* gm = GlobalManager::Get();
    if (!gm || !gm->m_gameData) return;
    gm->ToggleMusic();
    auto* audio = AudioController::Instance();
    const bool on = gm->m_gameData->MusicEnabled();
    if (m_musicToggleScript) m_musicToggleScript->isOn = on;
    if (on) {
        if (audio) {
            // Resuming is followed by starting the level music, so turning the setting on works
            // from either a paused or a stopped state.
            audio->ResumeAllMusic();
            StartCoroutine(audio->PlayLevelMusic());
        }
    } else if (audio) {
        audio->StopAllMusic();
    }
    if (m_musicToggleScript) m_musicToggleScript->OnToggleValueChanged(true);
}

// ToggleSound returns the new state. Turning sound off also stops the effects that are already
// playing; turning it on starts none.
void SettingsScreenPopup::EventSFXButtonToggle() {
    AudioController::PlayInterfaceSound("button_click");
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    const bool on = gm->ToggleSound();
    if (m_sfxToggleScript) m_sfxToggleScript->isOn = on;
    if (!on)
        if (auto* audio = AudioController::Instance()) audio->StopAllSFX();
    if (m_sfxToggleScript) m_sfxToggleScript->OnToggleValueChanged(true);
}

// The stored setting changes even if the switch is missing, since only the redraw depends on it.
void SettingsScreenPopup::EventVideoShareButtonToggle() {
    AudioController::PlayInterfaceSound("button_click");
    auto* gm = GlobalManager::Get();
    if (!gm) return;
    const bool on = gm->ToggleVideoShare();
    if (m_videoShareToggleScript) {
        m_videoShareToggleScript->isOn = on;
        m_videoShareToggleScript->OnToggleValueChanged(true);
    }
}

// Takes over a new sensitivity only if it lies in 1 to 3, its toggle exists and is on, and it
// differs from the stored value. The toggle test ignores calls from a toggle that has just gone
// off. With 1 stored, value 3 and the high toggle on, the third toggle is highlighted and 3 is
// stored; in any other case the old value is written back.
void SettingsScreenPopup::OnSensitivityValueChanged(int value) {
    AudioController::PlayInterfaceSound("button_click");
    auto* s = Settings();
    if (!s) return;
    engine::Toggle* toggles[3] = {m_lowSensitivity.get(), m_medSensitivity.get(), m_highSensitivity.get()};
    int stored = s->DragSensitivity();
    if (value >= 1 && value <= 3 && toggles[value - 1] && toggles[value - 1]->isOn() && stored != value) {
        Select({toggles[0], toggles[1], toggles[2]},
               {m_lowSensitivitytxt.get(), m_medSensitivitytxt.get(), m_highSensitivitytxt.get()}, value);
        stored = value;
    }
    s->SetDragSensitivity(stored);
}

// Swaps the fire button's side between 1 and 2, whatever the toggle itself reports.
void SettingsScreenPopup::OnFireToggleValueChanged() {
    auto* s = Settings();
    if (!s) return;
    engine::Debug::LogWarning(" GlobalManager.Get.m_gameData.FireBtnPlacement " +
                              std::to_string(s->FireBtnPlacement()));
    AudioController::PlayInterfaceSound("button_click");
    const int stored = s->FireBtnPlacement();
    // A stored value other than 1 or 2 has no opposite side, so nothing is changed.
    if (stored != 1 && stored != 2) return;
    s->SetFireBtnPlacement(stored == 1 ? 2 : 1);
    Paint(m_leftFireText.get(), m_fireTxtOnColor);
    Paint(m_rightFireText.get(), m_fireTxtOnColor);
    if (m_fireToggleScript) {
        // stored still holds the old side. An old value of 2 means that 1 was just saved, and 1 is
        // the on position, as in CheckLeftRightFireForToggle.
        m_fireToggleScript->isOn = stored == 2;
        m_fireToggleScript->OnToggleValueChanged(false);
    }
}

// Has three outcomes: a value out of range selects medium for the running game and leaves the
// stored setting alone, a call without a real change applies the current quality again, and a new
// choice is drawn, stored and applied.
void SettingsScreenPopup::OnQualitySettingsChanged(int value) {
    auto* s = Settings();
    if (!s) return;
    engine::Debug::LogWarning("_qualitySettingValue " + std::to_string(value));
    engine::Debug::LogWarning("GlobalManager.Get.m_gameData.QualitySetting " +
                              std::to_string(s->QualitySetting()));
    engine::Toggle* toggles[3] = {m_lowQuality.get(), m_mediumQuality.get(), m_highQuality.get()};
    if (value < 1 || value > 3) {
        QualityCheck::CurrentQuality = QualityCheck::MEDIUM;
        QualityCheck::ChangeQualitySettings(QualityCheck::CurrentQuality);
        return;
    }
    // The range check above has to come first, because value - 1 is used as an index here. A
    // toggle that is off means that the call came from the option being left.
    if (!toggles[value - 1] || !toggles[value - 1]->isOn() || s->QualitySetting() == value) {
        QualityCheck::ChangeQualitySettings(QualityCheck::CurrentQuality);
        return;
    }
    engine::Debug::LogWarning("quality changed");
    Select({toggles[0], toggles[1], toggles[2]},
           {m_lowQualitytxt.get(), m_medQualitytxt.get(), m_highQualitytxt.get()}, value);
    // The running quality and the stored setting are updated together; the reapply branches above
    // read CurrentQuality, so it must not lag behind.
    QualityCheck::CurrentQuality = value;
    s->SetQualitySetting(value);
    QualityCheck::ChangeQualitySettings(value);
}

// Rounds the slider to one decimal and divides by ten: 7.46 becomes 7.5 and gives a scale of 0.75.
// The rounding keeps tiny slider movements from changing the resolution.
void SettingsScreenPopup::OnResolutionChanged() {
    auto* s = Settings();
    if (!s || !m_resolutionSlider) return;
    const double tenths = std::nearbyint(static_cast<double>(m_resolutionSlider->value()) * 10.0) / 10.0;
    const float scale = static_cast<float>(tenths / 10.0);
    // An unchanged scale ends the call, so the resolution is set again only when there is a
    // difference.
    if (scale == s->ResolutionScale()) return;
    s->SetResolutionScale(scale);
    ResolutionManager::SetResolution(scale);
    engine::Debug::LogWarning("slider value set " + std::to_string(scale));
}

// atoi gives 0 for text that is not a number, and the range check in OnSensitivityValueChanged
// then keeps the old value.
void SettingsScreenPopup::OnSensitivityOption(const std::string& value) {
    OnSensitivityValueChanged(std::atoi(value.c_str()));
}

// Text that is not a number becomes 0 here too, but OnQualitySettingsChanged answers that with
// medium quality.
void SettingsScreenPopup::OnQualityOption(const std::string& value) {
    OnQualitySettingsChanged(std::atoi(value.c_str()));
}

void SettingsScreenPopup::SetToggleOnOff(engine::Toggle* toggle, bool on) {
    if (toggle) toggle->SetIsOn(on);
}
