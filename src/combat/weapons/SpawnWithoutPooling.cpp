/*
 * Makes units from a template on a timer and keeps a live count and a death count from the global
 * death event. Start and OnDestroy pair the subscription, Update runs the timer, and Spawn and
 * OnSceneObjectDied change the counts that ShowCounts prints.
 */
#include "combat/weapons/SpawnWithoutPooling.h"

#include <string>

#include "combat/units/AIPathFollowScript.h"
#include "core/events/MessageManagerScript.h"
#include "menu/devtools/OnScreenDebugger.h"

void SpawnWithoutPooling::Start() {
    MessageManagerScript::SceneObjectDiedEventList.Subscribe(this, &SpawnWithoutPooling::OnSceneObjectDied);
}

void SpawnWithoutPooling::OnDestroy() {
    MessageManagerScript::SceneObjectDiedEventList.Unsubscribe(this, &SpawnWithoutPooling::OnSceneObjectDied);
}

void SpawnWithoutPooling::Update() {
    // Returns before the timer advances, so time spent at the limit is not saved up: the next unit
    // comes a full m_Delay after a death makes room.
    if (m_CurrentCount > m_Count) return;
    m_CurrentTime += engine::Time::deltaTime();
    if (m_CurrentTime < m_Delay) return;
    m_CurrentTime = 0.0f;
    Spawn();
}

void SpawnWithoutPooling::Spawn() {
    // Nothing is counted when a reference is missing or the copy fails; Update tries again after
    // another m_Delay.
    if (!m_Template || !m_SpawnPoint) return;
    auto* unit = engine::Instantiate(m_Template.get(), m_SpawnPoint->transform()->position(),
                                     engine::Quaternion::identity());
    if (!unit) return;
    if (auto* follower = unit->GetComponent<AIPathFollowScript>()) follower->m_NextPathNode = m_SpawnPoint;
    ++m_CurrentCount;
    ShowCounts();
}

void SpawnWithoutPooling::OnSceneObjectDied(engine::GameObject*, engine::GameObject*) {
    // Any unit's death counts; one that died before this spawner made any must not wrap the count.
    if (m_CurrentCount > 0) --m_CurrentCount;
    ++m_DiedCount;
    ShowCounts();
}

void SpawnWithoutPooling::ShowCounts() const {
    OnScreenDebugger::Log("Added " + std::to_string(m_CurrentCount) + " Died " + std::to_string(m_DiedCount),
                          false);
}

void SpawnWithoutPooling::EnableSpawner(engine::SwitchableComponent* spawner) {
    // Flips the current state, so two calls cancel out.
    if (spawner) spawner->SetEnabled(!spawner->enabled());
}

ENGINE_COMPONENT(SpawnWithoutPooling) {
    type.Field("m_Template", &SpawnWithoutPooling::m_Template)
        .Field("m_SpawnPoint", &SpawnWithoutPooling::m_SpawnPoint)
        .Field("m_Delay", &SpawnWithoutPooling::m_Delay)
        .Field("m_Count", &SpawnWithoutPooling::m_Count);
}
