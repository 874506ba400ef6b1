#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/math/Color.h"

/// The HUD's objective panel. For now the slots' texts that the referee fills and the objectives' progress
/// texts reach, headless.
class ObjectiveIndicator : public engine::Behaviour {
public:
    /// One slot's shown state.
    struct Slot {
        bool shown = false;
        std::string description;
        std::string progress;
        engine::Color textColor = engine::Color(1, 1, 1, 1);
        std::string iconName;
    };
    static constexpr int kSlotCount = 4;

    std::vector<Slot> objectiveObjects = std::vector<Slot>(kSlotCount);
    /// Slots in use, set by the controller that loads the objectives.
    int ObjectiveCount = 0;

    /// Shows the slot with its description, colour and icon; a slot the panel lacks shows nothing.
    void SetObjectives(const std::string& description, int slot, const engine::Color& textColor,
                       const std::string& iconName, bool isWin);
    /// Subscribes the progress texts.
    void RegisterMissionInfo();
    void UpdateMissionInfo(const std::string& left, const std::string& total, int slot);
    void OnDestroy() override;

private:
    bool m_registered = false;
};
