#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/Texture2D.h"
#include "menu/PopUp.h"

class BaseUIController;

/// The global navigation popup ("GlobalNavigationPopup"): leads to the top-level screens and popups.
class GlobalNavigationHandler : public PopUp {
public:
    engine::Ref<BaseUIController> m_ParentManager;
    /// The downloaded share picture and its PNG encoding.
    std::shared_ptr<engine::Texture2D> mImage;
    std::vector<std::uint8_t> imagebytes;
    engine::Ref<engine::GameObject> BtnShare;
    /// Where the share picture is fetched from (a template setting).
    std::string m_shareImageUrl =
        "http://127.0.0.1:8080/zivoriveveda/gameurls/KMP5_GP_GL_F/other/tw4k_social.png";

    void Start() override;
    /// The store button: enters the store with the busy indicator shown.
    void OnStoreButton();
    engine::Routine EnterScreenHanger();
    void OnHomeButton();
    void OnMapButton();
    void OnSettingsButton();
    void OnNewsButton();
    void OnProfileButton();
    /// The share button: disabled until a second after the share picture has been fetched.
    void OnShareButton();
    engine::Routine LoadImage();
    /// Sends the tutorial back to the end of its campaign part when the player leaves its PvP or base steps.
    void CheckForTutorialStates();
    void TogglePanel(bool on);
    /// Analytics event "Global_Menu" with the profile's last-played fields.
    void SendKVA(const std::string& param0);

private:
    void GoTo(const char* screen, const char* analytics);
};
