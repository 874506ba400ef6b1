#pragma once
#include <string>

#include "engine/Engine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

/// A developer overlay of the energy system: the energy value, the countdown and buttons that add and spend
/// energy. Debug builds only: elsewhere it draws and listens to nothing.
class EnergyDemoScript : public engine::Behaviour {
public:
    engine::Vector2 RectPos, RectSize, RectSpace, RectIndex;
    bool bShow = false;
    int energy = 0;
    int storedEnergy = 0;
    std::string msg;
    std::string timer;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

    void updateStatus();
    /// One immediate-mode button at the grid position `RectIndex`; true when pressed.
    bool DrawGUIButton(const std::string& text);
    /// The rectangle of the button at (column, row).
    engine::Rect ButtonRect(int column, int row) const;
    void OnPlayerEnergyAdded();
    void OnPlayerEnergyConsumeSuccess();
    void OnPlayerEnergyConsumeFailed();

private:
    bool m_listening = false;
};
