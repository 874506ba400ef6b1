/*
 * Awake hides the listed panels and Start brings in the start-up one, relying on the engine to run
 * Awake first. Both call the base version before their own work.
 */
#include "menu/widgets/PanelManager.h"

#include "menu/widgets/Panel.h"

ENGINE_COMPONENT(PanelManager) {
    type.Base<BaseComponent>()
        .Field("startupPanel", &PanelManager::startupPanel)
        .Field("panels", &PanelManager::panels);
}

void PanelManager::Awake() {
    BaseComponent::Awake();
    activatePanels(false);
}

void PanelManager::Start() {
    BaseComponent::Start();
    showPanel(startupPanel.get());
}

void PanelManager::showPanel(Panel* panel) {
    // Without a start-up panel, Start shows nothing.
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->Show();
}

void PanelManager::activatePanels(bool active) {
    for (const auto& p : panels)
        if (p) p->gameObject()->SetActive(active);
}
