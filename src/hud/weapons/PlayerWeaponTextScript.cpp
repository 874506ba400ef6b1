/*
 * Blinks a text by flipping its alpha on a repeating timer. The first flip comes after one second
 * and the rest every half second, so a full blink takes a second.
 */
#include "hud/weapons/PlayerWeaponTextScript.h"

#include "core/events/MessageManagerScript.h"
#include "engine/ui/Text.h"

using MM = MessageManagerScript;

void PlayerWeaponTextScript::Awake() {
    m_TextMesh = GetComponent<engine::Text>();
    MM::PlayerSwitchWeaponEventList.Subscribe(this, &PlayerWeaponTextScript::OnPlayerSwitchWeapon);
}

void PlayerWeaponTextScript::Start() {
    InvokeRepeating("FlashReadout", 1.0f, 0.5f);
}

void PlayerWeaponTextScript::OnDestroy() {
    MM::PlayerSwitchWeaponEventList.Unsubscribe(this, &PlayerWeaponTextScript::OnPlayerSwitchWeapon);
}

void PlayerWeaponTextScript::FlashReadout() {
    // Any alpha above 0 goes to 0 first, so a half-transparent text becomes hidden and then fully
    // opaque.
    if (m_TextMesh) m_TextMesh->color.a = m_TextMesh->color.a <= 0.0f ? 1.0f : 0.0f;
}

ENGINE_COMPONENT(PlayerWeaponTextScript) {
    type.Method("FlashReadout", &PlayerWeaponTextScript::FlashReadout);
}
