#pragma once
#include <string>

#include "menu/PopUp.h"

class BaseUIController;

/// The global navigation popup ("GlobalNavigationPopup"): leads to the top-level screens and popups.
class GlobalNavigationHandler : public PopUp {
public:
    engine::Ref<BaseUIController> m_ParentManager;

    void Start() override;
    /// The store button: enters the store with the busy indicator shown.
    void OnStoreButton();
    engine::Routine EnterScreenHanger();
    void OnHomeButton();
    void OnMapButton();
    void OnSettingsButton();
    void OnNewsButton();
    void OnProfileButton();
    void TogglePanel(bool on);
    /// Analytics event "Global_Menu" with the profile's last-played fields.
    void SendKVA(const std::string& param0);

private:
    void GoTo(const char* screen, const char* analytics);
};
