/*
 * Retries the lookup on each physics step until the panel's anchor exists, then reparents the
 * object, resets its local pose and disables itself so that the move happens once.
 */
#include "hud/placement/ParentToHudScript.h"

void ParentToHudScript::FixedUpdate() {
    if (transform()->parent()) return;
    if (!hudPanelGob) {
        hudPanelGob = engine::GameObject::Find("HUDMainMenuPanel");
        if (hudPanelGob && !centerAnchor) centerAnchor = hudPanelGob->transform()->Find("MiddleCenter");
    }
    if (!centerAnchor) return;
    engine::Transform* t = transform();
    t->SetParent(centerAnchor.get(), true);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    SetEnabled(false);
}

ENGINE_COMPONENT(ParentToHudScript) {}
