/*
 * Looks up the permission component once at start; accepting stores the flag, removes the popup
 * and lets that component, if found, carry on loading the scene.
 */
#include "engagement/LegalInfoPopUp.h"

#include "engine/platform/PlayerPrefs.h"
#include "plugins/startup/KVPermissionPlugin.h"

ENGINE_COMPONENT(LegalInfoPopUp) {
    type.Method("OnAccept", &LegalInfoPopUp::OnAccept);
}

void LegalInfoPopUp::Start() {
    if (auto* go = engine::GameObject::Find("KVPermissionPlugin"))
        m_permissionPlugin = go->GetComponent<KVPermissionPlugin>();
}

void LegalInfoPopUp::OnAccept() {
    engine::PlayerPrefs::SetInt(ACCEPTED_KEY, 1);
    // Copied to a local so nothing is read from this component after Destroy.
    auto* plugin = m_permissionPlugin;
    Destroy(gameObject());
    if (plugin) plugin->StartToLoadScene();
}
