#pragma once
#include "engine/Engine.h"

/// Developer spawner: creates units from a template directly, one every `m_Delay` seconds, and shows how
/// many are alive and how many died.
class SpawnWithoutPooling : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_Template;
    /// Where units appear; it is also their first path node.
    engine::Ref<engine::GameObject> m_SpawnPoint;
    float m_Delay = 0.0f;
    unsigned m_Count = 0;
    float m_CurrentTime = 0.0f;
    unsigned m_CurrentCount = 0;
    unsigned m_DiedCount = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnSceneObjectDied(engine::GameObject* unit, engine::GameObject* killer);
    /// Switches the given spawner on or off.
    static void EnableSpawner(engine::SwitchableComponent* spawner);

private:
    void Spawn();
    void ShowCounts() const;
};
