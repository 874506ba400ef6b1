#pragma once
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/popups/DoneButtonPopup.h"

/// The permission explanation popup; it keeps the menu root off the back key while it is shown.
class AndroidPermissionPopUp : public DoneButtonPopup {
public:
    engine::Ref<engine::Text> m_doneBtnText, m_titleText, m_bodyText;
    engine::Ref<engine::Button> m_doneButton;

    void Start() override;
    void OnDestroy() override;
    void SetUIInfo(const std::string& title, const std::string& body, const std::string& buttonText);
    void SetGoToAppInfoUI();
};
