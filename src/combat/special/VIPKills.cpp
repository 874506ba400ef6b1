/*
 * Follows a killer's InstigatorScript to the object behind it and checks that object's tag; a
 * break in this chain gives false.
 */
#include "combat/special/VIPKills.h"

#include "combat/weapons/InstigatorScript.h"

bool VIPKills::ByHovren(engine::GameObject* killer) {
    if (!killer) return false;
    auto* instigator = killer->GetComponent<InstigatorScript>();
    engine::GameObject* source = instigator ? instigator->GetInstigator() : nullptr;
    return source && source->CompareTag("Hovren");
}
