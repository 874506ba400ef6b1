#pragma once
#include "engine/Engine.h"

class D_Panel_HUDMainMenu;

/// The television remote's weapon switch in levels: its state only, driven by nothing on this platform.
class TVOSWeaponSwitch : public engine::Behaviour {
public:
    engine::Ref<D_Panel_HUDMainMenu> panel;
    int selectedWeapon = 0;
    int maxWeapons = 0;
    bool bGamePaused = false;
    float vericalAxis = 0.0f;
    /// The remote's tap recogniser; the desktop has none.
    engine::Ref<engine::Object> _recognizer;
    float totalClickTime = 0.0f;
};
