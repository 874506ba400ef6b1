/*
 * Reacts to projectiles entering a trigger volume by reporting the area's name and enabling the
 * listed movers. ActivatePanic can also be called directly.
 */
#include "combat/units/AIPanicArea.h"

#include "combat/units/AITankPhysicsMoveScript.h"
#include "combat/weapons/ProjectileScript.h"
#include "core/events/MessageManagerScript.h"
#include "engine/physics/Collider.h"

void AIPanicArea::Start() {
    panicActivated = false;
}

void AIPanicArea::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject()->GetComponent<ProjectileScript>()) return;
    // Sent for each projectile that enters, whereas panicActivated lets the movers be enabled only
    // the first time.
    MessageManagerScript::SendTriggeredEvent(gameObject()->name());
    ActivatePanic();
}

void AIPanicArea::ActivatePanic() {
    if (panicActivated) return;
    panicActivated = true;
    for (auto& mover : aiTroopMoveScripts)
        if (mover) mover->SetEnabled(true);
}

ENGINE_COMPONENT(AIPanicArea) {
    type.Field("aiTroopMoveScripts", &AIPanicArea::aiTroopMoveScripts)
        .Method("ActivatePanic", &AIPanicArea::ActivatePanic);
}
