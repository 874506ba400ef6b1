/*
 * Listens for the pause and unpause events from Awake until OnDisable, setting the engine's time
 * scale to zero on pause and to m_DefaultTimeStep on unpause.
 */
#include "core/persistence/TimeManagerScript.h"

#include "core/events/MessageManagerScript.h"

ENGINE_COMPONENT(TimeManagerScript) {
    type.Field("m_DefaultTimeStep", &TimeManagerScript::m_DefaultTimeStep);
}

void TimeManagerScript::Awake() {
    MessageManagerScript::PauseGameEventList.Subscribe(this, &TimeManagerScript::OnPauseGame);
    MessageManagerScript::UnPauseGameEventList.Subscribe(this, &TimeManagerScript::OnUnPauseGame);
}

void TimeManagerScript::OnDisable() {
    // Disabling the component during a pause would otherwise leave the time scale at zero.
    engine::Time::SetTimeScale(m_DefaultTimeStep);
    MessageManagerScript::PauseGameEventList.Unsubscribe(this, &TimeManagerScript::OnPauseGame);
    MessageManagerScript::UnPauseGameEventList.Unsubscribe(this, &TimeManagerScript::OnUnPauseGame);
}

void TimeManagerScript::OnPauseGame() {
    // Weapon fire is stopped before the time scale drops to zero.
    MessageManagerScript::PlayerStopFiringWeaponEvent();
    engine::Time::SetTimeScale(0.0f);
}

void TimeManagerScript::OnUnPauseGame() {
    engine::Time::SetTimeScale(m_DefaultTimeStep);
}
