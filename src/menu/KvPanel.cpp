/*
 * Registers the panel's ParentManager field with the engine under that name.
 */
#include "menu/KvPanel.h"

#include "menu/BaseUIController.h"

ENGINE_COMPONENT(KvPanel) {
    type.Field("ParentManager", &KvPanel::ParentManager);
}
