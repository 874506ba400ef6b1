/*
 * Copies the parent camera's field of view to this object's camera every late update. While either
 * reference is missing, the call looks them up instead, so copying starts on the following call.
 */
#include "combat/hovren/MimicParentCameraScript.h"

void MimicParentCameraScript::LateUpdate() {
    if (m_Camera && m_ParentCamera) {
        m_Camera->SetFieldOfView(m_ParentCamera->fieldOfView());
        return;
    }
    m_Camera = GetComponent<engine::Camera>();
    auto* parent = transform()->parent();
    if (parent) m_ParentCamera = parent->gameObject()->GetComponent<engine::Camera>();
}

ENGINE_COMPONENT(MimicParentCameraScript) {
    type.Field("m_Camera", &MimicParentCameraScript::m_Camera)
        .Field("m_ParentCamera", &MimicParentCameraScript::m_ParentCamera);
}
