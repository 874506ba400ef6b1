/*
 * Writes the value of `expression` into `varible` when both references are valid, and otherwise
 * returns without writing or logging; registration exposes the fields and `Assign` by name.
 */
#include "core/foundations/binding/ComponentAssignment.h"

#include "plugins/foundation/Debug.h"

void ComponentAssignment::Assign() {
    if (!varible.isValid() || !expression.isValid()) return;
    varible.SetValue(expression.Value());
    KVUtils::Diagnostics::Debug::Log("Done");
}

ENGINE_COMPONENT(ComponentAssignment) {
    type.Base<FlaggedComponent>()
        .Field("loopEvent", &ComponentAssignment::loopEvent)
        .Field("varible", &ComponentAssignment::varible)
        .Field("expression", &ComponentAssignment::expression)
        .Method("Assign", &ComponentAssignment::Assign);
}
