/*
 * Lowers the flare icon count each time the static usedReserveFlare event fires, subscribed from
 * Awake until OnDestroy.
 */
#include "hud/HUD_ReserveFlares.h"

#include "combat/hovren/PlayerReserveFlareScript.h"

void HUD_ReserveFlares::Awake() {
    PlayerReserveFlareScript::usedReserveFlare.Subscribe(this, &HUD_ReserveFlares::OnUsedReserveFlare);
}

void HUD_ReserveFlares::OnDestroy() {
    PlayerReserveFlareScript::usedReserveFlare.Unsubscribe(this, &HUD_ReserveFlares::OnUsedReserveFlare);
}

void HUD_ReserveFlares::OnUsedReserveFlare() {
    // Stops at zero, so further events cannot turn the count negative.
    if (m_ReserveFlareIcons > 0) --m_ReserveFlareIcons;
}

ENGINE_COMPONENT(HUD_ReserveFlares) {
    type.Field("m_ReserveFlareIcons", &HUD_ReserveFlares::m_ReserveFlareIcons);
}
