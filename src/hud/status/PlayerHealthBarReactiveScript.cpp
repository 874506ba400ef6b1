/*
 * Looks up the object tagged "Hovren" once at start and keeps its health component; without such
 * an object the reference stays empty. The text and image are only registered as fields.
 */
#include "hud/status/PlayerHealthBarReactiveScript.h"

#include "combat/units/HealthScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PlayerHealthBarReactiveScript::Start() {
    if (auto* hovren = engine::GameObject::FindWithTag("Hovren"))
        m_PlayerHovrenHealth = hovren->GetComponent<HealthScript>();
}

ENGINE_COMPONENT(PlayerHealthBarReactiveScript) {
    type.Field("reactiveArmorCount", &PlayerHealthBarReactiveScript::reactiveArmorCount)
        .Field("reactiveArmorIcon", &PlayerHealthBarReactiveScript::reactiveArmorIcon);
}
