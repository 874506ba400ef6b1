#pragma once
#include <vector>

#include "core/foundations/BaseComponent.h"

class Panel;

/// Hosts a set of slide panels: all hidden when created, the start-up panel shown on the first frame.
class PanelManager : public BaseComponent {
public:
    engine::Ref<Panel> startupPanel;
    std::vector<engine::Ref<Panel>> panels;

    void Awake() override;
    void Start() override;

    void showPanel(Panel* panel);
    void activatePanels(bool active);
};
