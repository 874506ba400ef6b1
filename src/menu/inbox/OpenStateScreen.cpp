/*
 * Both handlers ask ParentManager for the same switch, to INBOXCLOSEDSCREEN with all three flags
 * false. Neither touches message data, and a click does nothing while ParentManager is unset.
 */
#include "menu/inbox/OpenStateScreen.h"

#include "menu/navigation/InboxScreenNames.h"

ENGINE_COMPONENT(OpenStateScreen) {
    type.Base<BaseUIController>();
    type.Method("OnButtonClicked", &OpenStateScreen::OnButtonClicked);
    type.Method("OnDeleteClicked", &OpenStateScreen::OnDeleteClicked);
}

void OpenStateScreen::OnButtonClicked() {
    if (ParentManager) ParentManager->SwitchState(InboxScreenNames::INBOXCLOSEDSCREEN, false, false, false);
}

void OpenStateScreen::OnDeleteClicked() {
    if (ParentManager) ParentManager->SwitchState(InboxScreenNames::INBOXCLOSEDSCREEN, false, false, false);
}
