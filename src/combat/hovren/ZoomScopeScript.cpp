/*
 * Shows the m_ScopeTexture object when zoom turns on and hides it when zoom turns off, driven by
 * the shared zoom events.
 */
#include "combat/hovren/ZoomScopeScript.h"

#include "core/events/MessageManagerScript.h"

void ZoomScopeScript::Awake() {
    MessageManagerScript::PlayerZOOMOnEventList.Subscribe(this, &ZoomScopeScript::OnZoomOn);
    MessageManagerScript::PlayerZOOMOffEventList.Subscribe(this, &ZoomScopeScript::OnZoomOff);
}

void ZoomScopeScript::OnDestroy() {
    // Must mirror Awake, or the static event lists would keep handlers on a destroyed component.
    MessageManagerScript::PlayerZOOMOnEventList.Unsubscribe(this, &ZoomScopeScript::OnZoomOn);
    MessageManagerScript::PlayerZOOMOffEventList.Unsubscribe(this, &ZoomScopeScript::OnZoomOff);
}

void ZoomScopeScript::OnZoomOn() {
    if (m_ScopeTexture) m_ScopeTexture->SetActive(true);
}

void ZoomScopeScript::OnZoomOff(bool /*playSound*/) {
    // Hides the scope whichever way zoom ended; the sound flag matters only to other listeners.
    if (m_ScopeTexture) m_ScopeTexture->SetActive(false);
}

ENGINE_COMPONENT(ZoomScopeScript) {
    type.Field("m_ScopeTexture", &ZoomScopeScript::m_ScopeTexture);
}
