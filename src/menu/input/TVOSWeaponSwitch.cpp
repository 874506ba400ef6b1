/*
 * Registers the component's fields by name with the engine and adds no behaviour; the panel header
 * supplies the type that the class header only forward-declares.
 */
#include "menu/input/TVOSWeaponSwitch.h"

#include "hud/panels/D_Panel_HUDMainMenu.h"

ENGINE_COMPONENT(TVOSWeaponSwitch) {
    using T = TVOSWeaponSwitch;
    type.Field("panel", &T::panel)
        .Field("selectedWeapon", &T::selectedWeapon)
        .Field("maxWeapons", &T::maxWeapons)
        .Field("bGamePaused", &T::bGamePaused)
        .Field("vericalAxis", &T::vericalAxis)
        .Field("_recognizer", &T::_recognizer)
        .Field("totalClickTime", &T::totalClickTime);
}
