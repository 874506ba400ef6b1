#pragma once
#include <string>

#include "menu/navigation/BaseUIController.h"

/// The menu scene's root screen: opens the first screen and decides every back-key release before any
/// screen of the tree reads it (it runs ahead of the other screens each frame).
class Mainscript : public BaseUIController {
public:
    /// The root's decision for the latest back-key release: true lets the screen tree go back.
    static inline bool HandleBackKey = true;
    /// Set by a screen or popup that handles the back key itself while it is shown.
    static inline bool OverrideBackKey = false;
    /// The child screen last shown by a tree with the header overlay.
    static inline std::string ActiveScreen = "MenuScreenNames.HOMESCREEN";

    void Start() override;
    void Update() override;
};
