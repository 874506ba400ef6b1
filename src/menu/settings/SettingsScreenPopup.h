#pragma once
#include "core/foundations/PopUp.h"
#include "engine/math/Color.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menu/popups/ToggleOnOffButton.h"

class GameDataManager;

/// The settings popup ("SettingsPopup"): shows and changes the local game settings, which stay in
/// `GameDataManager` and are saved when the popup closes.
class SettingsScreenPopup : public PopUp {
public:
    engine::Ref<engine::Toggle> m_lowQuality, m_mediumQuality, m_highQuality;
    engine::Ref<engine::Slider> m_resolutionSlider;
    engine::Ref<engine::Text> m_leftFireText, m_rightFireText;
    engine::Ref<engine::Text> m_lowSensitivitytxt, m_medSensitivitytxt, m_highSensitivitytxt;
    engine::Ref<engine::Text> m_lowQualitytxt, m_medQualitytxt, m_highQualitytxt;
    engine::Color m_sensitivityOnColor{0, 1, 0, 1}, m_sensitivityOffColor{0.3f, 0.3f, 0.3f, 1};
    engine::Color m_sensitivityTxtOnColor{0, 0, 0, 1}, m_sensitivityTxtOffColor{1, 1, 1, 1};
    engine::Color m_fireTxtOnColor{1, 1, 1, 1};
    engine::Ref<engine::Toggle> m_lowSensitivity, m_highSensitivity, m_medSensitivity;
    engine::Ref<ToggleOnOffButton> m_musicToggleScript, m_fireToggleScript, m_videoShareToggleScript,
        m_sfxToggleScript, m_syncToggleScript, m_notificationToggleScript;
    engine::Ref<engine::GameObject> m_EditUserNameObj, objDeleteAccount;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EventHelpButtonClick();
    void HelpCancelClicked();
    void EventSupportButtonClick();
    void EventCreditsButtonClick();
    void EventDoneButtonClick();
    void EventMusicButtonToggle();
    void EventSFXButtonToggle();
    void EventVideoShareButtonToggle();
    void EventNotificationButtonToggle();
    /// Linked: saves the game data to the cloud and signs out; else opens the social sign-in.
    void EventSyncButtonToggle();
    /// Asks to wipe the local and server data.
    void EventResetButtonClick();
    void ClaerResetGame();
    void EventEditProfileButtonClick();
    /// Opens the account-deletion page with the player's identities, when the feature is on.
    void OnDeleteAccountPressed();
    void OnSensitivityValueChanged(int value);
    void OnFireToggleValueChanged();
    void OnQualitySettingsChanged(int value);
    void OnResolutionChanged();
    static void SetToggleOnOff(engine::Toggle* toggle, bool on);
    void OnSensitivityOption(const std::string& value);
    void OnQualityOption(const std::string& value);

    void CheckSoundMusicNotificationForToggle();
    void CheckVideoShareForToggle();
    void CheckPushNotificationForToggle();
    void CheckISSyncedToToggle();
    void CheckSensitivityForToggle();
    void CheckLeftRightFireForToggle();
    void CheckQualityForToggle();
    void SetResolutionSlider();

private:
    static GameDataManager* Settings();
    void Select(engine::Toggle* const (&toggles)[3], engine::Text* const (&labels)[3], int chosen);
};
