/*
 * Moves the named object to the preset world pose on each enabling and can put it back on
 * disabling.
 */
#include "menu/widgets/UpdateTransform.h"

ENGINE_COMPONENT(UpdateTransform) {
    type.Field("cameraObjectName", &UpdateTransform::cameraObjectName);
    type.Field("restoreDefault", &UpdateTransform::restoreDefault);
    type.Field("position", &UpdateTransform::position);
    type.Field("rotation", &UpdateTransform::rotation);
}

void UpdateTransform::OnEnable() {
    auto* found = engine::GameObject::Find(cameraObjectName);
    if (!found) return;
    // Saved once only: a later enabling might find the object already at the preset pose and would
    // store that as the default.
    if (!m_found) {
        defaultPosition = found->transform()->position();
        defalutRotation = found->transform()->eulerAngles();
        m_found = true;
    }
    gObject = found;
    found->transform()->SetPosition(position);
    found->transform()->SetEulerAngles(rotation);
}

void UpdateTransform::OnDisable() {
    // gObject is empty if no enabling found the object.
    if (!restoreDefault || !gObject) return;
    gObject->transform()->SetPosition(defaultPosition);
    gObject->transform()->SetEulerAngles(defalutRotation);
}
