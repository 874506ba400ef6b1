/*
 * Fills the texts of a one-button popup and holds the static back-key override from Start to
 * OnDestroy.
 */
#include "menu/popups/AndroidPermissionPopUp.h"

#include "menu/navigation/Mainscript.h"

ENGINE_COMPONENT(AndroidPermissionPopUp) {
    type.Base<DoneButtonPopup>();
    type.Field("m_doneBtnText", &AndroidPermissionPopUp::m_doneBtnText);
    type.Field("m_titleText", &AndroidPermissionPopUp::m_titleText);
    type.Field("m_bodyText", &AndroidPermissionPopUp::m_bodyText);
    type.Field("m_doneButton", &AndroidPermissionPopUp::m_doneButton);
}

void AndroidPermissionPopUp::Start() {
    // OnDestroy has to undo this: the flag is static and would outlive the popup.
    Mainscript::OverrideBackKey = true;
}

void AndroidPermissionPopUp::OnDestroy() {
    Mainscript::OverrideBackKey = false;
}

void AndroidPermissionPopUp::SetUIInfo(const std::string& title, const std::string& body,
                                       const std::string& buttonText) {
    if (m_titleText) m_titleText->SetText(title);
    if (m_bodyText) m_bodyText->SetText(body);
    if (m_doneBtnText) m_doneBtnText->SetText(buttonText);
}

void AndroidPermissionPopUp::SetGoToAppInfoUI() {
    // Replaces the button label alone, so call it after SetUIInfo, which would overwrite it; the
    // text is a literal, not a localisation key.
    if (m_doneBtnText) m_doneBtnText->SetText("Go to App Info");
}
