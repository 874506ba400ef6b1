#pragma once
#include <string>

/// The functions a framework button can call. Below 100 the panel manager's own; from 100 up members of
/// the button's panel, reached by the member's name.
enum class PanelFunctions : int {
#define HOVREN_PANEL_FUNCTION(name, value) name = value,
#include "hud/framework/PanelFunctionsMembers.inc"
#undef HOVREN_PANEL_FUNCTION
};

/// The member's name ("WeaponFire" for 202); empty for a number that names no member.
std::string PanelFunctionsName(PanelFunctions function);
