/*
 * Holds a handler on the mission end event from Start to OnDestroy. The handler body is empty, so
 * the event changes nothing here, and the two strings are only registered as content fields.
 */
#include "combat/spawning/AddWaveManagerScript.h"

#include "core/events/MessageManagerScript.h"
#include "missions/MissionManagerScript.h"

void AddWaveManagerScript::Start() {
    MessageManagerScript::MissionEndEventList.Subscribe(this, &AddWaveManagerScript::OnMissionEnd);
}

void AddWaveManagerScript::OnDestroy() {
    MessageManagerScript::MissionEndEventList.Unsubscribe(this, &AddWaveManagerScript::OnMissionEnd);
}

void AddWaveManagerScript::OnMissionEnd(MissionManagerScript::MissionState /*endState*/) {}

ENGINE_COMPONENT(AddWaveManagerScript) {
    type.Field("m_SabotagePk", &AddWaveManagerScript::m_SabotagePk)
        .Field("m_ReinforcementPk", &AddWaveManagerScript::m_ReinforcementPk);
}
