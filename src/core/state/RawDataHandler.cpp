#include "core/state/RawDataHandler.h"

ENGINE_COMPONENT(RawDataHandler) {
    type.Field("ForceState", &RawDataHandler::ForceState);
}

void RawDataHandler::Awake() {
    m_playerProfile = std::make_shared<PlayerProfile>();
    engine::Object::DontDestroyOnLoad(gameObject());
    m_Instance = this;
}

void RawDataHandler::OnGameEnd(MissionManagerScript::MissionState) {
    ForceState = "UGUIResultScreenPanel";
}
