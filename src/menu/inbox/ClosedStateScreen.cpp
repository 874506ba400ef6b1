/*
 * Exposes two click handlers by name; a clicked message asks the parent manager, when there is
 * one, to switch the inbox to its open screen.
 */
#include "menu/inbox/ClosedStateScreen.h"

#include "menu/navigation/InboxScreenNames.h"

ENGINE_COMPONENT(ClosedStateScreen) {
    type.Base<BaseUIController>();
    type.Method("OnMessageClicked", &ClosedStateScreen::OnMessageClicked);
    type.Method("OnClickButton", &ClosedStateScreen::OnClickButton);
}

void ClosedStateScreen::OnMessageClicked() {
    if (ParentManager) ParentManager->SwitchState(InboxScreenNames::INBOXOPENSCREEN, true, false, false);
}

void ClosedStateScreen::OnClickButton() {
    engine::Debug::Log("CLAIM BUTTON CLICKED");
}
