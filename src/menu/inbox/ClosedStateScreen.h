#pragma once
#include "menu/navigation/BaseUIController.h"

/// The closed state of the inbox screen "UGUIInboxScreen": a tapped message opens the open state.
class ClosedStateScreen : public BaseUIController {
public:
    void OnMessageClicked();
    void OnClickButton();
};
