/*
 * Checks in each physics step whether its object has no parent, and if so moves it under the
 * object named "HudContainer" as soon as that exists. While the object has a parent the component
 * just keeps waiting, so it acts if that parent is later removed.
 */
#include "hud/placement/ParentToCanvasScript.h"

#include "engine/ui/RectTransform.h"

void ParentToCanvasScript::Start() {
    m_rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

void ParentToCanvasScript::FixedUpdate() {
    if (transform()->parent()) return;
    if (!hudPanelGob) hudPanelGob = engine::GameObject::Find("HudContainer");
    if (!hudPanelGob) return;
    engine::Transform* t = transform();
    t->SetParent(hudPanelGob->transform(), true);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    if (m_rectTransform) {
        // When both flags are set, first sibling wins.
        if (m_setAsFirstSibbling)
            t->SetAsFirstSibling();
        else if (m_setAsLastSibbling)
            t->SetAsLastSibling();
    }
    // Ends the polling: the attachment is done, and FixedUpdate is not called on a disabled
    // component.
    SetEnabled(false);
    if (m_rectTransform) m_rectTransform->SetLocalScale(engine::Vector3::one());
}

ENGINE_COMPONENT(ParentToCanvasScript) {
    type.Field("m_setAsLastSibbling", &ParentToCanvasScript::m_setAsLastSibbling)
        .Field("m_setAsFirstSibbling", &ParentToCanvasScript::m_setAsFirstSibbling);
}
