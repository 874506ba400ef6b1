#pragma once
#include <string>
#include <vector>

#include "core/foundations/TypeInfoScript.h"
#include "engine/Engine.h"

namespace engine {
class Collider;
}

/// A level's trigger volume: when the right units enter it, it announces its name on the hub and runs
/// its scripted actions with the entering object.
class MissionTriggerScript : public engine::Behaviour {
public:
    struct TriggerCondition {
        TypeInfoScript::UnitType m_UnitType = TypeInfoScript::UnitType::None;
        int m_Layer = 0;
        float m_TriggerThreshold = 0.0f;
        float m_TriggerLimit = 1.0f;
        bool m_CanTriggerByPlayerProjectile = false;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_UnitType", &TriggerCondition::m_UnitType},
                                   std::pair{"m_Layer", &TriggerCondition::m_Layer},
                                   std::pair{"m_TriggerThreshold", &TriggerCondition::m_TriggerThreshold},
                                   std::pair{"m_TriggerLimit", &TriggerCondition::m_TriggerLimit},
                                   std::pair{"m_CanTriggerByPlayerProjectile",
                                             &TriggerCondition::m_CanTriggerByPlayerProjectile});
        }
    };
    enum class Action : int {
        None = 0,
        SetActive = 1,
        SetInactive = 2,
        SetWaveSpawnerActive = 3,
        SetLayer = 4,
        SendMessage = 5,
        ShowHUDMessage = 6,
        SetUnitType = 7,
        ToggleAITargetSelect = 8,
    };
    struct TriggerAction {
        Action m_Action = Action::None;
        TypeInfoScript::UnitType m_unitType = TypeInfoScript::UnitType::None;
        std::string m_Parameter;
        engine::Ref<engine::Transform> m_Reference;
        std::string m_ReferenceByName;

        static auto ContentFields() {
            return std::make_tuple(std::pair{"m_Action", &TriggerAction::m_Action},
                                   std::pair{"m_unitType", &TriggerAction::m_unitType},
                                   std::pair{"m_Parameter", &TriggerAction::m_Parameter},
                                   std::pair{"m_Reference", &TriggerAction::m_Reference},
                                   std::pair{"m_ReferenceByName", &TriggerAction::m_ReferenceByName});
        }
    };

    float m_TriggerCount = 0.0f;
    TriggerCondition m_TriggerCondition;
    std::vector<TriggerAction> m_TriggerActions;
    /// A deactivated unit counts as removed for objectives and alerts.
    bool m_considerUnitsAsDead = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void RunActions(engine::GameObject* triggerer);
    void SetObjectActive(engine::GameObject* target, bool active);

private:
    /// Counts one entry; fires when the count lies above the threshold and within the limit.
    void Count(engine::GameObject* triggerer);
};
