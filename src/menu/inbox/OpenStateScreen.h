#pragma once
#include "menu/navigation/BaseUIController.h"

/// The inbox's "open" sub-screen: a message shown in full; its buttons go back to the message list.
class OpenStateScreen : public BaseUIController {
public:
    void OnButtonClicked();
    void OnDeleteClicked();
};
