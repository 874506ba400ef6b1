#pragma once
#include <string>

#include "engine/Engine.h"

/// Voice hung on a level object: raises its special voice event when its condition happens.
class VOTrigger : public engine::Behaviour {
public:
    enum class eTriggerBox : int {
        Enabled = 0,
        Disabled = 1,
        Destroyed = 2,
        TriggerEntered = 3,
        CollisionEntered = 4,
        OnKilled = 5,
        None = 999,
    };

    eTriggerBox m_voCondition = eTriggerBox::None;
    /// The special voice event raised.
    std::string m_voEventPrefix;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    /// Asks the audio service to raise the special event.
    void PlayVO();

private:
    void OnUnitDied(engine::GameObject* unit, engine::GameObject* killer);
};
