#pragma once
#include <string>

#include "engine/Engine.h"

/// Health of every unit, building and of the Hovren: takes damage sent by name, decides death and announces
/// activation, deactivation and death on the hub and through its own events.
class HealthScript : public engine::Behaviour {
public:
    enum class BonusDamageType : int { DT_None = 0, DT_Light = 1, DT_Medium = 2, DT_Heavy = 3 };

    BonusDamageType bonusDamageWeakness = BonusDamageType::DT_None;
    float m_Health = 0.0f;
    float m_HealthMax = 100.0f;
    float m_HealthReactiveArmor = 0.0f;
    float m_HealthReactiveArmorMax = 0.0f;
    bool m_KeepActiveOnDead = false;
    bool m_IsBuilding = false;
    bool m_GodMode = false;
    bool m_Dead = false;
    bool m_MissionOver = false;
    engine::Ref<engine::GameObject> continueDeathKilledBy;
    bool missionEnded = false;

    /// While set, enemies that become active announce themselves by voice.
    static inline bool skip = false;
    /// Development builds only: the Hovren ignores damage.
    static inline bool invincible = false;

    engine::InstanceEvent<float> HealthInitEventList;
    engine::InstanceEvent<engine::GameObject*, bool> DiedEventList;
    engine::InstanceEvent<engine::GameObject*> DamageCausedByEventList;
    engine::InstanceEvent<float> DamageTakenEventList;
    engine::InstanceEvent<float, float> ActualDamageTakenEventList;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnTakeDamage(engine::GameObject* causer);
    void OnTakeDamageAmount(float amount);
    void OnSuicide();
    void OnSetActive(bool active);

    void SetHealthMax(float value);
    void SetReactiveArmor(float value);
    void AdjustHealthMax(float amount);
    bool CheckForDeath(engine::GameObject* killer, bool suicide);
    void Revive();
    void ContinueDeath();
    bool IsHovrenNotInTutorial() const;
    void ClearSkip();

    static std::string BonusDamageTypeName(BonusDamageType type);

private:
    /// The gate every damage message passes; false when the damage is to be ignored.
    bool AcceptsDamage();
    void Death(engine::GameObject* killer, bool suicide);
    void DeathAftermath(engine::GameObject* killer, bool suicide);
    void CountDamageStatistics(engine::GameObject* causer, float healthBefore, float baseAmount);
    void WakeBody();
    void OnMissionEnd(int endState);
    bool OnLayer(const char* layerName) const;
};
