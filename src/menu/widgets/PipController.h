#pragma once
#include <optional>
#include <vector>

#include "engine/Engine.h"

/// Page-indicator dots: one copy of the dot template per page, the selected one green, the others white.
class PipController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_pip;
    /// The created dots; empty until set up, dropped when cleared.
    std::optional<std::vector<engine::Ref<engine::GameObject>>> m_pips;
    int m_index = 0;

    int PipCount() const { return m_pips ? static_cast<int>(m_pips->size()) : 0; }

    void OnDisable() override;

    /// Replaces the dots with `count` new ones and selects the first.
    void SetUpPips(int count);
    /// Selects the dot at `newIndex`, clamped to the dots there are; nothing without dots.
    void SetCurrentIndex(int newIndex);
    void ClearThePIPS();
};
