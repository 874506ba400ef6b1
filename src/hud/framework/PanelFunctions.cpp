/*
 * Turns an enum value into its name by expanding the shared member list into switch cases.
 */
#include "hud/framework/PanelFunctions.h"

std::string PanelFunctionsName(PanelFunctions function) {
    switch (function) {
#define HOVREN_PANEL_FUNCTION(name, value) \
    case PanelFunctions::name:             \
        return #name;
#include "hud/framework/PanelFunctionsMembers.inc"
#undef HOVREN_PANEL_FUNCTION
    }
    return {};
}
