/*
 * Keeps a lock flag that is set at once but cleared only after 0.5 s.
 */
#include "combat/weapons/LockedByWeaponScript.h"

void LockedByWeaponScript::SetLocked(bool locked) {
    if (IsInvoking("DelayUnlocked")) {
        // A pending unlock must go, or it would clear the lock set below.
        CancelInvoke("DelayUnlocked");
        m_LockedByWeapon = false;
    } else if (m_LockedByWeapon && locked) {
        // A second weapon locking on: blink unlocked, then locked again.
        m_LockedByWeapon = false;
        // Keeps a single relock pending, 0.1 s after the latest call.
        CancelInvoke("ForceLocked");
        Invoke("ForceLocked", 0.1f);
        return;
    }
    if (!locked)
        Invoke("DelayUnlocked", 0.5f);
    else
        m_LockedByWeapon = true;
}

ENGINE_COMPONENT(LockedByWeaponScript) {
    type.Field("m_LockedByWeapon", &LockedByWeaponScript::m_LockedByWeapon)
        .Method("SetLocked", &LockedByWeaponScript::SetLocked)
        .Method("DelayUnlocked", &LockedByWeaponScript::DelayUnlocked)
        .Method("ForceLocked", &LockedByWeaponScript::ForceLocked);
}
