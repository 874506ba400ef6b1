/*
 * Registers the reference to the owning screen as a field.
 */
#include "menu/widgets/KvPanel.h"

#include "menu/navigation/BaseUIController.h"

ENGINE_COMPONENT(KvPanel) {
    type.Field("ParentManager", &KvPanel::ParentManager);
}
